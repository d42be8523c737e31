/*
 * Shows the instance maps as pages of cards and lets a click on a card pay the entry cost and
 * start the fight. The panel gathers map pointers from the map dictionary in CollectMapData, works
 * out the page count from the number of cards, and RefreshPage gives each card the map at its
 * place on the current page, or null. A card keeps that pointer and reads it again on a click.
 * OnPostInit has to run before CollectMapData, because it sets the page size that the page count
 * and the card indices rest on.
 */
#include "screens/adventure/PanelInstance.h"

#include <string>

#include "core/PlugIns.h"
#include "core/data/Datas.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "model/data/items/ItemData.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/maps/MapDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Instance.h"

namespace {
// The prop used as the entry key, or null when the item dictionary is not available. Callers
// accept null and fall back to the raw item id and the default colour.
const PropData* KeyOf(const InstanceNormalMapData& map) {
    const auto* items = Datas::TryGetDict<ItemDataDictionary>();
    return items ? items->GetPropData(map.ItemRequireId()) : nullptr;
}
std::string RarityColor(const PropData* key) {
    const ItemRarity* rarity = key ? key->Rarity() : nullptr;
    return rarity ? rarity->HexColor() : std::string("#FFFFFF");
}
// Without a current inventory the count is 0, so a map with a positive cost then reads as
// unaffordable.
int Owned(const InstanceNormalMapData& map) {
    InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->CountPropWithId(map.ItemRequireId()) : 0;
}
}  // namespace

void PanelInstance_MapUI::LoadMapData(const InstanceNormalMapData* map) {
    // Stored before the null check, so a card hidden for lack of a map also forgets its old one
    // and OnClick does nothing.
    instanceMapData = map;
    if (!map) {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        return;
    }
    const int owned = Owned(*map);
    const PropData* key = KeyOf(*map);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (image_mapBG) image_mapBG->SetSprite(map->MiniImg());
    if (text_levelRequirement) text_levelRequirement->SetText(Str::Format("Require lv. {0}", map->LevelRequire()));
    if (text_mapName) text_mapName->SetText(map->Name());
    const std::string name = key ? key->BaseName() : map->ItemRequireId();
    // The count is red only while it falls short. With 1 key held and 3 required the text ends in
    // a red 1; with 3 or more held the count keeps the label's own colour.
    if (text_itemRequireName) {
        const char* format = owned < map->ItemRequireAmount() ? "<color={0}>{1}</color> ( <color=red>{2}</color> )"
                                                              : "<color={0}>{1}</color> ( {2} )";
        text_itemRequireName->SetText(Str::Format(format, RarityColor(key), name, owned));
    }
    if (image_itemRequireIcon)
        image_itemRequireIcon->SetSprite(key && !key->Icons().empty() ? key->Icons().front() : std::string());
    if (text_itemRequireAmount) text_itemRequireAmount->SetText(Str::Format("x{0}", map->ItemRequireAmount()));
    if (text_gemReward) text_gemReward->SetText(Str::Format("x{0}", map->GemReward()));
}

void PanelInstance_MapUI::OnClick() {
    if (!instanceMapData) return;
    const InstanceNormalMapData& map = *instanceMapData;
    // Counted afresh on the click, since the inventory may have changed after the card's text was
    // written.
    const int owned = Owned(map);
    const PropData* key = KeyOf(map);
    if (owned >= map.ItemRequireAmount()) {
        InventoryManager* inventory = InventoryManager::Current();
        // A cost of 0 skips the removal, so such a map opens with no keys taken. If the removal
        // fails, the click ends here and no fight starts.
        if (inventory && map.ItemRequireAmount() > 0 &&
            !inventory->RemoveProp(map.ItemRequireId(), map.ItemRequireAmount())) {
            Log::Error("The instance keys could not be taken");
            return;
        }
        PopupFighting* fighting = UISystem::ShowPopup<PopupFighting>();
        if (PopupFighting_Instance* part = fighting ? fighting->ShowInstanceFight() : nullptr) part->Fight(&map);
        // Saves the inventory, from which the keys were taken above.
        if (Managers* m = GameSystem::Manager()) m->SaveIndividual<InventoryManager>();
        return;
    }
    // Reached only when keys are missing, so the difference shown is at least 1: with 5 required
    // and 2 held the dialog asks for 3 more.
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog) return;
    dialog->ShowConfirmationDialog()
        .SetTitle("Not enough items")
        .SetContent(Str::Format("You need {0} more [<color={1}>{2}</color>] to go to this instance.",
                                map.ItemRequireAmount() - owned, RarityColor(key),
                                key ? key->BaseName() : map.ItemRequireId()))
        .SetConfirmText("Ok")
        .SetCallback(nullptr)
        .Show();
}

void PanelInstance::OnPostInit() {
    maps.clear();
    // A page holds as many maps as there are cards wired to the panel; this replaces the default
    // of 1.
    max_page_item = static_cast<int>(mapUIs.size());
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
}

void PanelInstance::OnPostOpen() { CollectMapData(); }

void PanelInstance::OnEnable() { RefreshPage(); }

void PanelInstance::CollectMapData() {
    // Cleared first so that opening the panel again does not list the maps twice. The pointers are
    // borrowed: the dictionary's entries own the maps.
    maps.clear();
    if (const auto* dict = Datas::TryGetDict<MapDataDictionary>())
        for (const auto& m : dict->InstanceNormalMaps()) maps.push_back(m.get());
    Log::Info(Str::Format("Instance maps: {0}", static_cast<int>(maps.size())));
    const int count = static_cast<int>(maps.size());
    // Rounds up to whole pages: with 4 cards, 8 maps give 7 / 4 + 1 = 2 pages and 9 maps give 8 /
    // 4 + 1 = 3. The test on the page size avoids a division by zero when no cards are wired.
    if (navigation) navigation->SetMaximumPage(max_page_item > 0 ? (count - 1) / max_page_item + 1 : 1);
    RefreshPage();
}

void PanelInstance::RefreshPage() {
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (int i = 0; i < max_page_item && i < static_cast<int>(mapUIs.size()); ++i) {
        // Pages count from 1, so with 4 cards page 2 covers indices 4 to 7. An index outside the
        // list passes null, which hides the card; with 6 maps the last two cards of page 2
        // disappear.
        const int index = max_page_item * (page - 1) + i;
        mapUIs[static_cast<size_t>(i)]->LoadMapData(
            index >= 0 && index < static_cast<int>(maps.size()) ? maps[static_cast<size_t>(index)] : nullptr);
    }
}

void PanelInstance::TestLa() {
    OnPostInit();
    CollectMapData();
}

void PanelInstance::OnClick_Back() { Routes::Open<Routes::Hub>(); }
