#pragma once
// The hub game with helpers for the bag screens: stones and props for the bag, a
// restart from the saved store, and the stored texts of the records.
#include <memory>
#include <string>

#include "HubFixture.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/items/InventoryManager.h"
#include "model/items/Prop.h"
#include "model/items/Stone.h"
#include "model/records/UserManager.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameScenes.h"
#include "screens/hub/HubRecords.h"

namespace bagtest {

class BagGame : public hubtest::HubGame {
protected:
    Stone* GiveStone(const std::string& codeId, int quantity) {
        auto stone = std::make_unique<Stone>();
        stone->SetData(Datas::GetDict<ItemDataDictionary>()->GetStoneData(codeId));
        stone->SetQuantity(quantity);
        Stone* raw = stone.get();
        EXPECT_NE(raw->Data(), nullptr) << codeId;
        EXPECT_TRUE(HubRecords::Inventory()->AddItem(stone));
        return raw;
    }
    Prop* GiveProp(const std::string& codeId, int quantity) {
        auto prop = std::make_unique<Prop>();
        prop->SetData(Datas::GetDict<ItemDataDictionary>()->GetPropData(codeId));
        prop->SetQuantity(quantity);
        Prop* raw = prop.get();
        EXPECT_NE(raw->Data(), nullptr) << codeId;
        EXPECT_TRUE(HubRecords::Inventory()->AddItem(prop));
        return raw;
    }

    // The inventory texts in the store are what the manager would write now.
    static bool InventorySaved() {
        InventoryManager* inventory = HubRecords::Inventory();
        for (const char* key : {InventoryManager::KEY_EQUIP, InventoryManager::KEY_STONE, InventoryManager::KEY_PROP})
            if (KeyValueStore::GetString(key) != inventory->Text(key)) return false;
        return true;
    }
    static bool UserSaved() {
        return KeyValueStore::GetString(UserManager::KEY_USER) == HubRecords::User()->Text(UserManager::KEY_USER);
    }

    // Quits (the store keeps what was saved) and starts the game again on the same
    // profile, up to the hub.
    void Restart() {
        KeyValueStore::Close();
        EngineHooks::ResetAll();
        ASSERT_TRUE(KeyValueStore::Open((profile / "store.db").string()));
        Resources::SetRoot(GAME_DATA_DIR);
        logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
        RegisterGameScenes();
        Scenes::LoadImmediately(GameScenes::kStartupScene);
        ReachHub();
    }
};

}  // namespace bagtest
