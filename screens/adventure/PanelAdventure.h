#pragma once
// The adventure maps the hero's progress has unlocked, page by page; a map card opens
// the monster selection of its map.
#include <vector>

#include "core/ui/Panel.h"

class AdventureMapData;
class Image;
class NavigationPage;
class Text;

class PanelAdventure_MapUI : public Component {
public:
    const AdventureMapData* mapData = nullptr;
    Text* text_mapName = nullptr;
    Image* image_mapImage = nullptr;
    Text* text_requireLevel = nullptr;

    // None hides the card; the map already shown is not drawn again.
    void SetAdventureMapData(const AdventureMapData* map);
    void OnClick_OpenMapData();
};

class PanelAdventure : public Panel {
public:
    std::vector<const AdventureMapData*> adventureMaps;
    NavigationPage* navigation = nullptr;
    std::vector<PanelAdventure_MapUI*> mapUIs;
    int max_item = 1;

    void OnPostInit() override;
    void OnPostOpen() override;
    void RefreshPage();
    // The hub's back button.
    void OnClick_Back();
};
