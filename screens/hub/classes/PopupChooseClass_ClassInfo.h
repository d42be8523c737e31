#pragma once
// The detail area of the class choice: name, description, picture, the five base
// attributes with their gains per level and the class's two skill paths.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class HeroData;
class HeroSkillTable;
class Image;
class Text;

class PopupChooseClass_ClassInfo : public Component {
public:
    Text* text_className = nullptr;
    Text* text_classDesc = nullptr;
    Image* sr_classImage = nullptr;
    Text* text_att_str = nullptr;
    Text* text_att_agi = nullptr;
    Text* text_att_vit = nullptr;
    Text* text_att_dex = nullptr;
    Text* text_att_int = nullptr;
    Text* text_skillPath_1_name = nullptr;
    Text* text_skillPath_1_desc = nullptr;
    std::vector<Image*> images_skillPath_1;
    Text* text_skillPath_2_name = nullptr;
    Text* text_skillPath_2_desc = nullptr;
    std::vector<Image*> images_skillPath_2;

    // Null hides the area.
    void LoadClass(const HeroData* data);

    // "{0:F1}(+<#00FF41FF>{1:F1}</color>)".
    static std::string AttributeText(float base, float perLevel);

private:
    static void LoadPath(const HeroSkillTable* table, Text* name, Text* desc, const std::vector<Image*>& images);
};
