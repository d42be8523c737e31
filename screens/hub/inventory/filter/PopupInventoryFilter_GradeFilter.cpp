/*
 * Keeps an inclusive grade range and strips from a list the equipment that lies outside it. Every
 * step method moves one bound by one and refuses a step past the other bound or the allowed limit,
 * so a range that starts in order stays in order. Reset and revert write both bounds at once, and
 * all these paths end in UpdateGraphic so that the buttons and numbers match the range.
 */
#include "screens/hub/inventory/filter/PopupInventoryFilter_GradeFilter.h"

#include <algorithm>
#include <string>

#include "model/data/items/ItemGrade.h"
#include "model/items/Equipment.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void PopupInventoryFilter_GradeFilter::Init() {
    PopupInventoryFilter_FilterTab::Init();
    // The cached bounds are not touched here; until CacheCurrentState runs, a revert goes back to
    // their initial 1..1.
    DoReset();
}

void PopupInventoryFilter_GradeFilter::DoReset() {
    minValue = minAllowedValue;
    maxValue = maxAllowedValue;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::CacheCurrentState() {
    cacheMin = minValue;
    cacheMax = maxValue;
}

void PopupInventoryFilter_GradeFilter::RevertState() {
    minValue = cacheMin;
    maxValue = cacheMax;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::DoFilterItems(std::vector<Item*>& items) {
    const int low = minValue, high = maxValue;
    std::erase_if(items, [low, high](Item* item) {
        const auto* equip = dynamic_cast<const Equipment*>(item);
        // Other kinds of item, and equipment without a grade row, stay whatever the range is.
        if (!equip || !equip->Grade()) return false;
        const int grade = equip->Grade()->GradeValue();
        // Both ends are inclusive: with 2..4 the grades 2, 3 and 4 stay, while 1 and 5 go.
        return grade < low || grade > high;
    });
}

void PopupInventoryFilter_GradeFilter::IncreaseMinValue() {
    if (minValue < maxValue) ++minValue;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::DecreaseMinValue() {
    if (minAllowedValue < minValue) --minValue;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::IncreaseMaxValue() {
    if (maxValue < maxAllowedValue) ++maxValue;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::DecreaseMaxValue() {
    if (minValue < maxValue) --maxValue;
    UpdateGraphic();
}

void PopupInventoryFilter_GradeFilter::UpdateGraphic() {
    // These conditions repeat the tests in the step methods, so a button is disabled exactly when
    // its press would change nothing; change both together. With 1..5 allowed and a range of 3..3,
    // only decrease-min and increase-max are enabled.
    if (button_increase_min) button_increase_min->SetInteractable(minValue < maxValue);
    if (button_increase_max) button_increase_max->SetInteractable(maxValue < maxAllowedValue);
    if (button_decrease_min) button_decrease_min->SetInteractable(minAllowedValue < minValue);
    if (button_decrease_max) button_decrease_max->SetInteractable(minValue < maxValue);
    if (text_min) text_min->SetText(std::to_string(minValue));
    if (text_max) text_max->SetText(std::to_string(maxValue));
}
