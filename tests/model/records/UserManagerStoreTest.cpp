// The player's records through the manager registry and the real store file:
// save, restart the engine on the same file, load, compare.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/managers/CloudText.h"
#include "model/items/ItemCreator.h"
#include "model/items/fixture/RecordsFixture.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Three user records and three item lists, each stored as its own text. The text kept aside for a
// damaged one goes under the same key with ".bak" added.
const char* const kRecordKeys[] = {"__USER_MNG_HERO__", "__USER_MNG_USER__", "__USER_MNG_GLOBAL__",
                                   "__INV_MNG_EQUIP__", "__INV_MNG_STONE__", "__INV_MNG_PROP__"};

class UserManagerStoreTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        StartOnFile();
    }

    // A hero part-way through the game, with worn and bagged items.
    void Play() {
        HeroStats* stats = User()->Stats();
        stats->SetHeroData(data->heroes.Get("warrior"));
        stats->SetIsSelectClass(true);
        stats->Attributes().ResetAttributes();
        stats->Skills().ResetSkills();
        // One point more than the level needs makes each pass gain exactly one level, from 1 to 6.
        // The surplus is not carried over: after the 250 added next, the restart test finds an
        // experience of exactly 250.
        for (int i = 0; i < 5; ++i) stats->AddExp(stats->GetNextLevelExp() + 1);  // level 6
        stats->AddExp(250);
        stats->Attributes().SetDistributedStrength(10);
        stats->Attributes().SetUndistributedPoint(15);
        User()->Wallet()->SetGold(300);
        User()->Wallet()->SetGem(12);
        // Has to come after the level-ups, which supply the skill points it spends.
        ASSERT_TRUE(User()->UpgradeSkill(*data->SkillAt(1004)));
        User()->Progress()->SetMonsterUnlockedLevel(9);
        User()->Tracking()->SetValue("tk_lv", 6, true);
        User()->Achievement()->AddAchievement("ach_first");
        User()->MutableGlobal()->AddPurchasedPackage("gems_100");
        User()->MutableGlobal()->SetEnableMusic(false);

        sword = NewEquipment(12, 7, 2, 3);
        helm = NewEquipment(14, 1, 1, 1);
        spare = NewEquipment(13, 3, 1, 2);
        spare->SetIsLocked(true);
        // Wearing an item is stored as its position in the equipment list. `spare` is never worn,
        // so it alone remains in the bag.
        ASSERT_TRUE(User()->Inventory()->ReplaceEquippedItem(sword));
        ASSERT_TRUE(User()->Inventory()->ReplaceEquippedItem(helm));
        // The second stone tops up the first stack to the cap of 99 and the other 21 form a new
        // stack, so 90 + 30 is stored as two stacks that total 120.
        for (int q : {90, 30}) {
            auto stone = ItemCreator::Get()->GetItem<Stone>();
            stone->SetData(data->StoneDef(7));
            stone->SetQuantity(q);
            ASSERT_TRUE(Inventory()->AddItem(stone));
        }
        auto prop = ItemCreator::Get()->GetItem<Prop>();
        prop->SetData(data->PropDef(30));
        prop->SetQuantity(4);
        ASSERT_TRUE(Inventory()->AddItem(prop));
        // Sold before saving, so it must be missing after a restart while its price of 40 shows up
        // in the gold.
        Equipment* sold = NewEquipment(15, 1, 1, 1);
        ASSERT_TRUE(Inventory()->SellItem(sold));
        ASSERT_TRUE(managers->SaveData());
    }
    Equipment* NewEquipment(int def, int level, int grade, int rarity) {
        auto e = ItemCreator::Get()->GetItem<Equipment>();
        e->SetData(data->Equipment(def));
        e->SetLevel(level);
        e->SetGrade(data->grades.GetGradeWithValue(grade));
        e->SetRarity(data->rarities.Get(rarity));
        e->BaseProperties() = {{data->properties.Get(0), 30}, {data->properties.Get(1), 12}};
        // The sword (rarity 3) and the spare (rarity 2) get an extra property; the helm and the
        // sold item, both of rarity 1, do not.
        if (rarity > 1) e->ExtraProperties() = {{data->properties.Get(16), 25}};
        Equipment* raw = e.get();
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can only be used in
        // functions that return void. The raw pointer handed back relies on the inventory keeping
        // the item alive.
        EXPECT_TRUE(Inventory()->AddItem(e));
        return raw;
    }
    // Reads what the store holds, not what the managers have in memory, so callers can tell a
    // saved change from an unsaved one.
    std::map<std::string, std::string> StoredTexts() const {
        std::map<std::string, std::string> texts;
        for (const char* key : kRecordKeys) texts[key] = KeyValueStore::GetString(key);
        return texts;
    }

    Equipment* sword = nullptr;
    Equipment* helm = nullptr;
    Equipment* spare = nullptr;
};

}  // namespace

TEST_F(UserManagerStoreTest, AFreshStoreGivesTheDefaultRecords) {
    EXPECT_EQ(User()->Quest()->StackRemaining(), 4);
    EXPECT_EQ(User()->Progress()->MonsterUnlockedLevel(), 1);
    EXPECT_EQ(User()->Wallet()->Gold(), 0);
    EXPECT_EQ(User()->Stats()->HeroLevel(), 1);
    EXPECT_EQ(User()->Stats()->GetHeroData(), nullptr);
    EXPECT_TRUE(Inventory()->Equipments().empty());
    // An absent text is not a damaged one, so starting with an empty store must leave no backup
    // behind.
    for (const char* key : kRecordKeys) EXPECT_FALSE(KeyValueStore::HasKey(std::string(key) + ".bak")) << key;
}

TEST_F(UserManagerStoreTest, EverythingSurvivesARestartAndTheSlotsAreRebuiltFromPositions) {
    Play();
    const std::string cloud = managers->CollectUploadData();
    // Ids are noted instead of pointers because the restart builds new item objects from the
    // stored text.
    const int swordId = sword->Id(), helmId = helm->Id(), spareId = spare->Id();
    Restart();

    // Comparing the whole text catches any stored value that changes. The single checks below are
    // still needed, since a value left out of the text on both sides would go unnoticed here.
    EXPECT_EQ(managers->CollectUploadData(), cloud) << "every text is the same after the restart";
    const HeroStats* stats = User()->Stats();
    EXPECT_EQ(stats->GetHeroData(), data->heroes.Get("warrior"));
    EXPECT_EQ(stats->HeroLevel(), 6);
    EXPECT_EQ(stats->Exp(), 250);
    EXPECT_EQ(stats->Attributes().DistributedStrength(), 10);
    EXPECT_EQ(stats->Skills().UndistributePoint(), 4) << "five levels gave 5 points, one upgrade took 1";
    ASSERT_NE(stats->Skills().GetSkill(1004), nullptr);
    EXPECT_EQ(stats->Skills().Skill_activeRight(), 1003);
    EXPECT_EQ(User()->Wallet()->Gold(), 300 + 40) << "the sale's price; the rush upgrade cost nothing";
    EXPECT_EQ(User()->Tracking()->GetValue("tk_lv"), 6);
    EXPECT_TRUE(User()->Achievement()->ContainAchievements("ach_first"));
    EXPECT_EQ(User()->Global()->PurchaseCount("gems_100"), 1);
    EXPECT_FALSE(User()->Global()->EnableMusic());

    const HeroInventory* slots = User()->Inventory();
    ASSERT_NE(slots->PrimaryWeapon(), nullptr);
    EXPECT_EQ(slots->PrimaryWeapon()->Id(), swordId);
    // The base properties given by NewEquipment are 0 and 1, so the 25 can only come from the
    // extra property list.
    EXPECT_EQ(slots->PrimaryWeapon()->GetTotalPropertyValue(16), 25);
    ASSERT_NE(slots->Helm(), nullptr);
    EXPECT_EQ(slots->Helm()->Id(), helmId);
    EXPECT_EQ(slots->Boots(), nullptr) << "the sold boots are gone";
    std::vector<Equipment*> bag;
    // Worn items are left out of this list: three pieces are owned, but only the spare is
    // returned.
    Inventory()->FetchListItems(bag);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0]->Id(), spareId);
    EXPECT_TRUE(bag[0]->IsLocked());
    EXPECT_EQ(Inventory()->CountStoneWithId("ST_7"), 120);
    ASSERT_EQ(Inventory()->Stones().size(), 2u);
    EXPECT_EQ(Inventory()->Stones()[0]->Quantity(), 99);
}

TEST_F(UserManagerStoreTest, ADamagedTextFallsBackToItsDefaultKeepsTheTextAsideAndSparesTheOthers) {
    Play();
    const auto good = StoredTexts();
    // Some of these texts are broken in form, such as "six" for a number or an equipment line
    // without its sections. Others are well formed, such as a stone quantity of 0, a prop at
    // position 5 or prop definition 99. The serializer's lenient mode would read those, so their
    // landing in the backup shows that saved lists are loaded strictly.
    struct Case {
        const char* key;
        const char* damage;
        const char* laterDamage;
    } const cases[] = {
        {"__USER_MNG_HERO__", "warrior,six,0,1;0,0,0,0,0,0;0,0,0,0,0,0", "nonsense"},
        {"__USER_MNG_USER__", "1,2;3", "still,broken"},
        {"__USER_MNG_GLOBAL__", "1,1,yes", "0"},
        {"__INV_MNG_EQUIP__", "12,1,0,1,1,1,1,0,0,1", "12,2,0,1,1,1,1,0,0,1;4,x;;"},
        {"__INV_MNG_STONE__", "7,1,0,1,0,0", "7,1,0,1"},
        {"__INV_MNG_PROP__", "30,1,0,5,4,0", "99,1,0,1,4,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each round starts again from the good texts with no backups, so neither the damage nor
        // the backup of one key can influence the next.
        for (const auto& [key, text] : good) KeyValueStore::SetString(key, text);
        for (const char* key : kRecordKeys) KeyValueStore::DeleteKey(std::string(key) + ".bak");
        KeyValueStore::SetString(c.key, c.damage);
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        EXPECT_EQ(KeyValueStore::GetString(std::string(c.key) + ".bak"), c.damage);
        // Loading has just replaced one record by its default. Saving now must not spread that
        // default or any other change into the remaining texts.
        managers->SaveData();  // the game goes on and saves
        for (const auto& [key, text] : good) {
            if (key == c.key) continue;
            // Worn items of a damaged equipment list are gone, so the hero text stays;
            // every other record is written back unchanged.
            EXPECT_EQ(KeyValueStore::GetString(key), text) << key;
        }
        // A second, different damage on top of an existing backup shows which of the two texts is
        // kept.
        KeyValueStore::SetString(c.key, c.laterDamage);
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        const std::string backup = KeyValueStore::GetString(std::string(c.key) + ".bak");
        // rfind with start position 0 tests for a prefix. For the stone list the backup ends as
        // "7,1,0,1,0,0|7,1,0,1", while the hero backup still holds only the first damaged text.
        if (std::string(c.key).rfind("__INV", 0) == 0)
            EXPECT_EQ(backup, std::string(c.damage) + "|" + c.laterDamage) << "item lines are appended";
        else
            EXPECT_EQ(backup, c.damage) << "a record's backup is never overwritten";
    }
    // The defaults that replaced each record.
    for (const auto& [key, text] : good) KeyValueStore::SetString(key, text);
    KeyValueStore::SetString("__USER_MNG_HERO__", "x");
    KeyValueStore::SetString("__USER_MNG_GLOBAL__", "x");
    KeyValueStore::Save();
    // Two records are damaged at once here, and both must fall back while the user record between
    // them still loads.
    Restart();
    EXPECT_EQ(User()->Stats()->HeroLevel(), 1);
    EXPECT_EQ(User()->Stats()->GetHeroData(), nullptr);
    EXPECT_TRUE(User()->Global()->EnableMusic());
    EXPECT_EQ(User()->Wallet()->Gold(), 340) << "the user record is read as usual";
}

TEST_F(UserManagerStoreTest, ACloudTextRoundTripsAndIsAppliedInTwoPhases) {
    Play();
    const std::string cloud = managers->CollectUploadData();
    auto entries = CloudText::Unpack(cloud);
    ASSERT_TRUE(entries);
    // The six record keys plus the shard list, which is part of the upload even when it is empty.
    EXPECT_EQ(entries->size(), 7u);
    EXPECT_EQ(entries->at("__INV_MNG_SHARD__"), "");

    // A fresh game downloads it: everything replaced, set up and saved.
    managers->ClearAllData();
    managers->LoadData();
    // Shows that the slot really is empty beforehand; otherwise the check after the download would
    // prove nothing.
    ASSERT_EQ(User()->Inventory()->PrimaryWeapon(), nullptr);
    auto result = managers->PopulateDownloadData(cloud);
    ASSERT_TRUE(result.success) << result.error;
    EXPECT_EQ(managers->CollectUploadData(), cloud);
    ASSERT_NE(User()->Inventory()->PrimaryWeapon(), nullptr) << "the slots are rebuilt after the download";
    // The previous comparison only looked at memory. Reading the store file again shows that the
    // download was also written.
    Restart();
    EXPECT_EQ(managers->CollectUploadData(), cloud) << "and saved";

    // A download with any text that cannot be read changes nothing at all.
    const auto before = StoredTexts();
    // Most of these keep the right form and fail on content: grade value 9, quantity -5, a flag of
    // 3. Lenient reading would accept such item lines, so a download has to be read strictly.
    const std::pair<const char*, const char*> damaged[] = {
        {"__USER_MNG_HERO__", "paladin,1,0,1;0,0,0,0,0,0;0,0,0,0,0,0"},
        {"__USER_MNG_USER__", "1;2;3"},
        {"__USER_MNG_GLOBAL__", "1,1"},
        {"__INV_MNG_EQUIP__", "12,1,0,1,1,9,1,0,0,1;;;"},
        {"__INV_MNG_STONE__", "7,1,0,1,-5,0"},
        {"__INV_MNG_PROP__", "30,1,3,1,4,0"},
    };
    for (const auto& [key, text] : damaged) {
        CloudText::Entries bad;
        // Exactly one entry is swapped and the rest stay valid. If texts were applied while others
        // were still being checked, the valid ones could already have taken effect when the bad
        // one is found.
        for (const auto& [k, v] : *entries) bad.emplace_back(k, k == key ? std::string(text) : v);
        result = managers->PopulateDownloadData(CloudText::Pack(bad));
        EXPECT_FALSE(result.success) << key;
        EXPECT_NE(result.error.find(key), std::string::npos) << result.error;
        // The store and the managers' memory are compared separately, as a refused download must
        // leave both as they were.
        EXPECT_EQ(StoredTexts(), before) << key;
        EXPECT_EQ(managers->CollectUploadData(), cloud) << key;
        EXPECT_FALSE(KeyValueStore::HasKey(std::string(key) + ".bak")) << "a refused download keeps nothing aside";
    }

    // A download that lacks records still succeeds: those become their defaults.
    result = managers->PopulateDownloadData("__USER_MNG_HERO__##key##" + entries->at("__USER_MNG_HERO__"));
    ASSERT_TRUE(result.success) << result.error;
    EXPECT_EQ(User()->Stats()->HeroLevel(), 6);
    EXPECT_EQ(User()->Wallet()->Gold(), 0);
    EXPECT_TRUE(Inventory()->Equipments().empty());
    EXPECT_EQ(User()->Inventory()->PrimaryWeapon(), nullptr);
    // The fallback "x" tells a stored empty text from a missing key: the emptied list really was
    // saved.
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_EQUIP__", "x"), "");
}
