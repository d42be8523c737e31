// A record row changed behind the game's back (its kind set by hand, or one bit of it
// flipped on disk) must never cost the player the record: the start goes on with the
// default record, and the stored value stays recoverable under "<key>.bak" even after
// the next save has written the default over the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/managers/CloudText.h"
#include "core/utils/UtilsTimer.h"
#include "model/items/ItemCreator.h"
#include "model/items/fixture/RecordsFixture.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreDamage.h"

namespace fs = std::filesystem;

namespace {

const char* const kManagerKeys[] = {"__USER_MNG_HERO__", "__USER_MNG_USER__", "__USER_MNG_GLOBAL__",
                                    "__INV_MNG_EQUIP__", "__INV_MNG_STONE__", "__INV_MNG_PROP__",
                                    "__INV_MNG_SHARD__"};

enum class Damage { Kind2, Kind2WithNumber, Kind0, Kind3, KindNull, FlippedBit };
const Damage kDamages[] = {Damage::Kind2, Damage::Kind2WithNumber, Damage::Kind0,
                           Damage::Kind3, Damage::KindNull,        Damage::FlippedBit};

const char* Name(Damage d) {
    switch (d) {
        case Damage::Kind2: return "kind 2";
        case Damage::Kind2WithNumber: return "kind 2 with a number beside the text";
        case Damage::Kind0: return "kind 0";
        case Damage::Kind3: return "kind 3";
        case Damage::KindNull: return "kind NULL";
        case Damage::FlippedBit: return "flipped bit";
    }
    return "";
}

class UnreadableStoreRowsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        StartOnFile();
    }

    // A player with a class, money, counters and a bag of many items.
    void Play() {
        HeroStats* stats = User()->Stats();
        stats->SetHeroData(data->heroes.Get("warrior"));
        stats->SetIsSelectClass(true);
        for (int i = 0; i < 3; ++i) stats->AddExp(stats->GetNextLevelExp() + 1);
        User()->Wallet()->SetGold(12345);
        User()->Tracking()->SetValue("tk_lv", 4, true);
        User()->MutableGlobal()->SetEnableMusic(false);
        for (int i = 0; i < 300; ++i) {
            auto e = ItemCreator::Get()->GetItem<Equipment>();
            e->SetData(data->Equipment(12 + i % 4));
            e->SetLevel(1 + i % 9);
            e->SetGrade(data->grades.GetGradeWithValue(1 + i % 3));
            e->SetRarity(data->rarities.Get(1 + i % 6));
            e->BaseProperties() = {{data->properties.Get(0), 30 + i}};
            ASSERT_TRUE(Inventory()->AddItem(e));
        }
        auto stone = ItemCreator::Get()->GetItem<Stone>();
        stone->SetData(data->StoneDef(7));
        stone->SetQuantity(42);
        ASSERT_TRUE(Inventory()->AddItem(stone));
        auto prop = ItemCreator::Get()->GetItem<Prop>();
        prop->SetData(data->PropDef(30));
        prop->SetQuantity(3);
        ASSERT_TRUE(Inventory()->AddItem(prop));
        ASSERT_TRUE(managers->SaveData());
    }

    // Closes everything and puts the saved file back as it was after Play.
    void PutBackPristine() {
        managers.reset();
        KeyValueStore::Close();
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(storePath + suffix);
        fs::copy_file(pristine, storePath, fs::copy_options::overwrite_existing);
    }

    void Apply(Damage d, const std::string& key) {
        const std::string where = " WHERE key = '" + key + "'";
        switch (d) {
            case Damage::Kind2: ASSERT_TRUE(StoreDamage::Exec(storePath, "UPDATE kv SET kind = 2" + where)); break;
            case Damage::Kind2WithNumber:
                // Reads as an integer: the record's reader asks for a text.
                ASSERT_TRUE(StoreDamage::Exec(storePath, "UPDATE kv SET kind = 2, num = 5" + where));
                break;
            case Damage::Kind0: ASSERT_TRUE(StoreDamage::Exec(storePath, "UPDATE kv SET kind = 0" + where)); break;
            case Damage::Kind3: ASSERT_TRUE(StoreDamage::Exec(storePath, "UPDATE kv SET kind = 3" + where)); break;
            case Damage::KindNull:
                ASSERT_TRUE(StoreDamage::Exec(storePath, "UPDATE kv SET kind = NULL" + where));
                break;
            case Damage::FlippedBit:
                ASSERT_TRUE(StoreDamage::FlipTextKindBit(storePath, key));
                ASSERT_EQ(StoreDamage::QuickCheck(storePath), "ok") << "SQLite sees nothing wrong";
                break;
        }
    }

    // Restart() that listens to the error log from the opening of the store on (the
    // engine reset drops every listener).
    void RestartListening() {
        managers.reset();
        KeyValueStore::Close();
        EngineHooks::ResetAll();
        errors.emplace();
        Log::SetEchoInfo(false);
        Resources::SetRoot(GAME_DATA_DIR);
        UtilsTimer::SetServerTimeRequestForTests([](UtilsTimer::ServerTimeAnswer) {});
        data->Register();
        std::string error;
        ASSERT_TRUE(KeyValueStore::Open(storePath, &error)) << error;
        Start();
    }

    std::string pristine;
    std::optional<LogErrors> errors;
};

}  // namespace

TEST_F(UnreadableStoreRowsTest, EveryManagerRecordStaysRecoverableWhateverItsKindBecomes) {
    Play();
    const std::string upload = managers->CollectUploadData();
    const auto texts = *CloudText::Unpack(upload);
    ASSERT_NE(texts.at("__INV_MNG_EQUIP__").find('|'), std::string::npos) << "a bag of many items";
    managers.reset();
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(storePath, "VACUUM"));  // one copy of each row in the file
    pristine = storePath + ".pristine";
    fs::copy_file(storePath, pristine);

    for (const char* key : kManagerKeys) {
        for (Damage damage : kDamages) {
            SCOPED_TRACE(std::string(key) + ", " + Name(damage));
            const std::string backupKey = std::string(key) + ".bak";
            PutBackPristine();
            Apply(damage, key);

            // The start goes on with the default record and says why.
            RestartListening();
            EXPECT_TRUE(errors->Contains(backupKey));
            EXPECT_EQ(KeyValueStore::GetString(backupKey), texts.at(key));
            if (std::string(key) == "__INV_MNG_EQUIP__") {
                EXPECT_TRUE(Inventory()->Equipments().empty());
            }
            if (std::string(key) == "__USER_MNG_USER__") {
                EXPECT_EQ(User()->Wallet()->Gold(), 0);
            }
            // The other records are untouched.
            const auto now = *CloudText::Unpack(managers->CollectUploadData());
            for (const char* other : kManagerKeys) {
                if (std::string(other) != key) {
                    EXPECT_EQ(now.at(other), texts.at(other)) << other;
                }
            }

            // The next save writes the default record over the key; the backup stays.
            ASSERT_TRUE(managers->SaveData());
            Restart();
            EXPECT_EQ(KeyValueStore::KindOf(key), KeyValueStore::Kind::Text);
            EXPECT_EQ(KeyValueStore::GetString(backupKey), texts.at(key));

            // Putting the backup back restores the whole save.
            KeyValueStore::SetString(key, KeyValueStore::GetString(backupKey));
            ASSERT_TRUE(KeyValueStore::Save());
            Restart();
            EXPECT_EQ(managers->CollectUploadData(), upload);
        }
    }
}

TEST_F(UnreadableStoreRowsTest, ARecordKeyHoldingAnIntegerIsKeptAsUnreadable) {
    KeyValueStore::SetInt("__USER_MNG_USER__", 77);
    LogErrors errors;
    managers->LoadData();
    EXPECT_TRUE(errors.Contains("__USER_MNG_USER__.bak"));
    EXPECT_EQ(KeyValueStore::GetString("__USER_MNG_USER__.bak"), "77");
    EXPECT_EQ(KeyValueStore::GetInt("__USER_MNG_USER__", -1), 77) << "the row itself is left until it is written";
    EXPECT_EQ(User()->Wallet()->Gold(), 0);
}
