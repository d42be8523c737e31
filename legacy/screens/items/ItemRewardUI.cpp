/*
 * Fills a prize cell from whatever kind of item a chest roll gave. LoadPrize tests the item's real
 * type, equipment first, then stone, then prop, works out three sprite names and a caption, and
 * hands them to Load, which shows the cell and writes them to its widgets. A missing widget is
 * skipped, so a cell may lack some of them.
 */
#include "legacy/screens/items/ItemRewardUI.h"

#include "core/data/Datas.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemRewardUI::Load(const std::string& iconImg, const std::string& fgImg, const std::string& bgImg,
                        const std::string& text) {
    SetActive(true);
    if (icon) icon->SetSprite(iconImg);
    if (fg) fg->SetSprite(fgImg);
    if (bg) bg->SetSprite(bgImg);
    if (desc) desc->SetText(text);
}

void ItemRewardUI::SetActive(bool active) {
    if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}

namespace {
// Answers false when the item is not a T, which lets LoadPrize try the next kind. A null item
// fails the cast in the same way, and the cell is then left untouched here.
template <class T>
bool LoadStack(ItemRewardUI& cell, const Item* item) {
    auto* stack = dynamic_cast<const T*>(item);
    if (!stack) return false;
    auto* data = stack->Data();
    // Both names stay empty when a dictionary or its entry is missing; the icon and quantity are
    // still shown.
    std::string border, background;
    if (auto* rarities = Datas::TryGetDict<ItemRarityDictionary>())
        if (ItemRarity* r = rarities->GetRarityWithOptionCount(0)) border = r->Border();
    if (auto* grades = Datas::TryGetDict<ItemGradeDictionary>())
        if (ItemGrade* g = grades->GetGradeWithValue(1)) background = g->GradeBG();
    cell.Load(data && !data->Icons().empty() ? data->Icons().front() : std::string(), border, background,
              std::to_string(stack->Quantity()));
    return true;
}
}  // namespace

void ItemRewardUI::LoadPrize(const Item* item) {
    if (auto* equip = dynamic_cast<const Equipment*>(item)) {
        // Level 3 gives the caption "+3"; the icon depends on the grade, so it needs both the data
        // and a grade.
        Load(equip->Data() && equip->Grade() ? equip->Data()->GetItemIconAtGrade(*equip->Grade()) : std::string(),
             equip->Rarity() ? equip->Rarity()->Border() : std::string(),
             equip->Grade() ? equip->Grade()->GradeBG() : std::string(), Str::Format("+{0}", equip->Level()));
        return;
    }
    if (LoadStack<Stone>(*this, item) || LoadStack<Prop>(*this, item)) return;
    // A roll that gave nothing: the cell is shown empty.
    Load("", "", "", "");
}
