#pragma once
// The statistics page of the hero sheet: the hero's computed combat values, one row each.
#include <string>
#include <vector>

#include "core/ui/Tab.h"

class Text;

class PopupHeroInformation_TabStat_StatUI : public Component {
public:
    Text* text_key = nullptr;
    Text* text_value = nullptr;

    void SetData(const std::string& key, const std::string& value);
    void SetEnable(bool enable);
    // Takes the labels of the child objects named "key" and "value".
    void Lazy();
};

class PopupHeroInformation_TabStat : public Tab {
public:
    std::vector<PopupHeroInformation_TabStat_StatUI*> statUIs;

    void Open() override;
    void SetData();
};
