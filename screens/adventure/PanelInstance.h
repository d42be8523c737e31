#pragma once
// Every instance map with its entry cost (a number of one key prop) and gem reward; a
// card spends the keys and starts the instance's fights, or says how many are missing.
#include <vector>

#include "core/ui/Panel.h"

class Image;
class InstanceNormalMapData;
class NavigationPage;
class Text;

class PanelInstance_MapUI : public Component {
public:
    const InstanceNormalMapData* instanceMapData = nullptr;
    Image* image_mapBG = nullptr;
    Text* text_levelRequirement = nullptr;
    Text* text_mapName = nullptr;
    Text* text_itemRequireName = nullptr;
    Text* text_itemRequireAmount = nullptr;
    Image* image_itemRequireIcon = nullptr;
    Text* text_gemReward = nullptr;

    void LoadMapData(const InstanceNormalMapData* map);
    void OnClick();
};

class PanelInstance : public Panel {
public:
    std::vector<PanelInstance_MapUI*> mapUIs;
    NavigationPage* navigation = nullptr;
    int max_page_item = 1;
    std::vector<const InstanceNormalMapData*> maps;

    void OnPostInit() override;
    void OnPostOpen() override;
    void CollectMapData();
    void RefreshPage();
    void TestLa();
    void OnClick_Back();

protected:
    // The panel is shown again after an instance's fights (it was only hidden): the
    // cards show the keys held now, not those held before the fights.
    void OnEnable() override;
};
