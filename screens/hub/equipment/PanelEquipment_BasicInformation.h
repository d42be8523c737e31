#pragma once
// The equipment panel's summary labels, drawn from the hero display builder. Values
// raised by bonuses are coloured with hex_addition.
#include <string>

#include "core/ui/ComponentElement.h"

class HeroInfoBuilder;
class Text;

class PanelEquipment_BasicInformation : public ComponentElement {
public:
    std::string hex_addition = "00FF41";
    Text* text_classInfo = nullptr;
    Text* text_titleInfo = nullptr;
    Text* text_attributeInfo = nullptr;
    Text* text_basicInfo = nullptr;
    std::string builder;

    void InitElement() override { builder.reserve(256); }
    void RefreshElement() override;
    void OnClick_ShowMoreInformation();

    std::string DrawClassInfo(const HeroInfoBuilder& info);
    std::string DrawTitleInfo() const { return "Title: [None]"; }
    std::string DrawAttributeInfo(const HeroInfoBuilder& info);
    std::string DrawBasicInfo(const HeroInfoBuilder& info);

private:
    void Number(int total, int bonus);
};
