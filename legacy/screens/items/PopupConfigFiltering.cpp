/*
 * Edits an equipment filter through toggles and a grade range, and writes it to the caller's
 * record only on ApplyFilter. Each section holds its own choice in its widgets or numbers, so
 * switching sections loses nothing. After the record is written the callback reloads its list, and
 * then the popup closes.
 */
#include "legacy/screens/items/PopupConfigFiltering.h"

#include <string>

#include "core/ui/EToggle.h"
#include "legacy/screens/items/UIInventoryTabs.h"
#include "model/items/filters/ItemFilter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// When the content is already in the wanted state the title sprite is left alone too.
void UIFilter::SetSelected(bool active) {
    if (!content || content->activeSelf() == active) return;
    content->SetActive(active);
    if (title) title->SetSprite(active ? sprite_on : sprite_off);
}

void UIFilterRange::Write() {
    if (minText) minText->SetText(std::to_string(min));
    if (maxText) maxText->SetText(std::to_string(max));
}
// The four steps keep 1 <= min <= max <= 8 by refusing a move that would break it: at 3 to 3,
// neither IncreaseMin nor DecreaseMax changes anything.
void UIFilterRange::DecreaseMin() {
    if (min > 1) --min;
    Write();
}
void UIFilterRange::IncreaseMin() {
    if (min < max) ++min;
    Write();
}
void UIFilterRange::DecreaseMax() {
    if (max > min) --max;
    Write();
}
void UIFilterRange::IncreaseMax() {
    if (max < 8) ++max;
    Write();
}
void UIFilterRange::SetDefault() {
    min = 1;
    max = 8;
    Write();
}

void UIFilterToggle::ToggleAny() {
    if (allToggle) allToggle->Toggle(false);
}
// Copies the all toggle's state to the whole list; without an all toggle the list goes off.
void UIFilterToggle::ToggleAll() {
    const bool on = allToggle && allToggle->IsEnabled();
    for (EToggle* t : toggles)
        if (t) t->Toggle(on);
}
void UIFilterToggle::SetDefault() {
    if (allToggle) allToggle->Toggle(true);
    ToggleAll();
}
int UIFilterToggle::GetValue() const {
    if (allToggle && allToggle->IsEnabled()) return allToggle->Value();
    uint32_t mask = 0;
    // Each enabled toggle sets the bit numbered by its value: values 0 and 3 give 1 + 8 = 9. The &
    // 31 keeps the shift within 32 bits.
    for (EToggle* t : toggles)
        if (t && t->IsEnabled()) mask |= 1u << (static_cast<uint32_t>(t->Value()) & 31u);
    return static_cast<int>(mask);
}
void UIFilterToggle::Load(int toggleVal) {
    // -1 has every bit set and stands for "all", so the all toggle goes on with the list.
    if (toggleVal == -1) {
        if (allToggle) allToggle->Toggle(true);
        ToggleAll();
        return;
    }
    if (allToggle) allToggle->Toggle(false);
    for (EToggle* t : toggles)
        if (t) t->Toggle(ItemFilter::IsBitSet(toggleVal, t->Value()));
}

void PopupConfigFiltering::OnPostInit() {
    curFilter = typeFilter;
    if (curFilter) curFilter->SetSelected(true);
    ResetFilter();
}

void PopupConfigFiltering::Load(EquipmentItemFilter* sort, IFilterCallback* cb) {
    curSort = sort;
    if (typeFilter && sort) typeFilter->Load(sort->typeFilter);
    callback = cb;
}

void PopupConfigFiltering::ResetFilter() {
    if (typeFilter) typeFilter->SetDefault();
    if (gradeFilter) gradeFilter->SetDefault();
    if (rarityFilter) rarityFilter->SetDefault();
}

// The record must be written before Reload, which filters by it.
void PopupConfigFiltering::ApplyFilter() {
    if (curSort) {
        if (typeFilter) curSort->typeFilter = typeFilter->GetValue();
        if (rarityFilter) curSort->rarityFilter = rarityFilter->GetValue();
        if (gradeFilter) {
            curSort->minGradeFilter = gradeFilter->Min();
            curSort->maxGradeFilter = gradeFilter->Max();
        }
    }
    if (callback) callback->Reload();
    Close();
}

void PopupConfigFiltering::Switch(UIFilter* section) {
    if (!section || section == curFilter) return;
    if (curFilter) curFilter->SetSelected(false);
    curFilter = section;
    curFilter->SetSelected(true);
}
