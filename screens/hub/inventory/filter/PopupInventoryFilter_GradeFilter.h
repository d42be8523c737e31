#pragma once
// The filter page of a grade range: equipment whose grade value lies outside
// min..max is removed. The range can shrink to one value but never cross.
#include <vector>

#include "screens/hub/inventory/filter/PopupInventoryFilter_FilterTab.h"

class Button;
class Text;

class PopupInventoryFilter_GradeFilter : public PopupInventoryFilter_FilterTab {
public:
    Button* button_increase_min = nullptr;
    Button* button_decrease_min = nullptr;
    Button* button_increase_max = nullptr;
    Button* button_decrease_max = nullptr;
    Text* text_min = nullptr;
    Text* text_max = nullptr;
    int minValue = 1;
    int maxValue = 1;
    int minAllowedValue = 1;
    int maxAllowedValue = 1;
    int cacheMin = 1;
    int cacheMax = 1;

    void Init() override;
    void DoReset() override;
    void CacheCurrentState() override;
    void RevertState() override;
    void DoFilterItems(std::vector<Item*>& items) override;
    bool IsNarrowing() const override { return minValue > minAllowedValue || maxValue < maxAllowedValue; }

    void IncreaseMinValue();
    void DecreaseMinValue();
    void IncreaseMaxValue();
    void DecreaseMaxValue();
    void UpdateGraphic();
};
