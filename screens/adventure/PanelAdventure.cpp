/*
 * Lists the unlocked maps on a fixed set of cards. Initialisation takes the page size from the
 * number of cards and hooks the page control to RefreshPage; each opening fetches the list again,
 * sets the page count and redraws. A card remembers its map and passes it to the monster selection
 * when clicked.
 */
#include "screens/adventure/PanelAdventure.h"

#include "core/PlugIns.h"
#include "core/data/Datas.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/UISystem.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/hero/HeroProgress.h"
#include "model/records/UserManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupSelectEnemy.h"

void PanelAdventure_MapUI::SetAdventureMapData(const AdventureMapData* map) {
    if (!map) {
        mapData = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    // Hiding a card also clears mapData, so the same map coming back after a hidden spell passes
    // this test and is shown again.
    if (map == mapData) return;
    mapData = map;
    gameObject()->SetActive(true);
    if (text_mapName) text_mapName->SetText(map->Name());
    if (text_requireLevel)
        text_requireLevel->SetText(
            Str::Format("Require lv. {0} - {1}", map->MinLevelRequire(), map->MaxLevelRequire()));
    if (image_mapImage) image_mapImage->SetSprite(map->MiniImg());
}

void PanelAdventure_MapUI::OnClick_OpenMapData() {
    if (!mapData) return;
    if (PopupSelectEnemy* select = UISystem::ShowPopup<PopupSelectEnemy>()) select->SetDataFromAdventureMap(mapData);
}

void PanelAdventure::OnPostInit() {
    max_item = static_cast<int>(mapUIs.size());
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
    adventureMaps.clear();
}

void PanelAdventure::OnPostOpen() {
    adventureMaps.clear();
    const auto* maps = Datas::TryGetDict<MapDataDictionary>();
    UserManager* user = UserManager::Current();
    if (maps && user && user->Progress()) {
        std::vector<AdventureMapData*> found;
        maps->FetchAdventureMapsWithUnlockLevel(user->Progress()->MonsterUnlockedLevel(), found);
        // The dictionary fills a vector of non-const pointers, while the panel keeps const ones,
        // so the elements are copied across rather than the vector assigned.
        adventureMaps.assign(found.begin(), found.end());
    }
    const int count = static_cast<int>(adventureMaps.size());
    // Rounds up: with 3 cards, 6 maps give 5 / 3 + 1 = 2 pages and 7 maps give 6 / 3 + 1 = 3.
    if (navigation) navigation->SetMaximumPage(max_item > 0 ? (count - 1) / max_item + 1 : 1);
    RefreshPage();
}

void PanelAdventure::RefreshPage() {
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < max_item && i < static_cast<int>(mapUIs.size()); ++i) {
        // Pages count from 1: with 3 cards, page 2 covers indices 3 to 5. An index outside the
        // list passes null, which hides the leftover cards of the last page.
        const int index = max_item * (page - 1) + i;
        mapUIs[static_cast<size_t>(i)]->SetAdventureMapData(index >= 0 && index < static_cast<int>(adventureMaps.size())
                                                                ? adventureMaps[static_cast<size_t>(index)]
                                                                : nullptr);
    }
}

void PanelAdventure::OnClick_Back() { Routes::Open<Routes::Hub>(); }
