// The item drawer's texts, prices and cell filling, with the game's rarity, grade and
// item rows and hand-made properties.
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "HubFixture.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryManager.h"
#include "model/items/ItemPrice.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/items/IItemUI.h"
#include "screens/hub/items/ItemDrawer.h"
#include "screens/hub/items/ItemEquipmentUI.h"

using hubtest::HubGame;

namespace {

// A full card whose views are plain widgets; the lock object is optional.
struct Card : IItemUI {
    // Plain pointers to widgets that UIFactory makes in the constructor; the overrides below only
    // hand them to the drawer.
    GameObject* root;
    Image *background, *border, *icon;
    Text *property, *name, *basic, *properties, *price;
    // Stays null unless the constructor is asked for a lock, so Object_lock can return null and a
    // drawer given such a card has to check it.
    GameObject* lock = nullptr;
    // The root comes first because every other widget takes it as parent. The 10 x 10 sizes don't
    // matter here: the tests read texts, sprites and active flags, not layout.
    explicit Card(bool withLock) {
        root = UIFactory::CreateObject("Card", nullptr, {0, 0, 600, 200});
        background = UIFactory::CreateImage("Bg", root, {0, 0, 10, 10});
        border = UIFactory::CreateImage("Border", root, {0, 0, 10, 10});
        icon = UIFactory::CreateImage("Icon", root, {0, 0, 10, 10});
        property = UIFactory::CreateLabel("Property", root, {0, 0, 10, 10}, "");
        name = UIFactory::CreateLabel("Name", root, {0, 0, 10, 10}, "");
        basic = UIFactory::CreateLabel("Basic", root, {0, 0, 10, 10}, "");
        properties = UIFactory::CreateLabel("Properties", root, {0, 0, 10, 10}, "");
        price = UIFactory::CreateLabel("Price", root, {0, 0, 10, 10}, "");
        if (withLock) lock = UIFactory::CreateObject("Lock", root);
    }
    Image* Image_background() const override { return background; }
    Image* Image_border() const override { return border; }
    Image* Image_icon() const override { return icon; }
    Text* Text_property() const override { return property; }
    GameObject* Object_lock() const override { return lock; }
    Text* Text_Name() const override { return name; }
    Text* Text_BasicInfo() const override { return basic; }
    Text* Text_ItemProperties() const override { return properties; }
    Text* Text_GoldPrice() const override { return price; }
};

// An empty affix leaves the affix list empty instead of adding a blank entry. A given affix gets
// threshold 0, so a value such as 4 reaches it. Tests pass the result's address to an item's
// property lists, so keep it in a local while that item is read.
ItemProperty MakeProperty(const std::string& format, const std::string& shortFormat, const std::string& affix) {
    ItemProperty p;
    p.format = format;
    p.shortFormat = shortFormat;
    if (!affix.empty()) p.affixes.push_back({affix, 0});
    return p;
}

class ItemDrawerTest : public HubGame {
protected:
    // The order matters: the base fixture first, then the main scene, and only then the drawer
    // lookup. A failed assertion here makes the framework skip the test body, so the tests use the
    // drawer without checking it again.
    void SetUp() override {
        HubGame::SetUp();
        ReachMainScene();
        drawer = ItemDrawer::Current();
        ASSERT_NE(drawer, nullptr);
    }
    // Builds equipment from the game's own rows, so expected colours, sprites and costs are read
    // back from those rows rather than written into the tests. The grade is looked up by its
    // value. The item belongs to the caller and isn't in the inventory.
    std::unique_ptr<Equipment> Make(const std::string& codeId, int rarity, int grade, int level) {
        auto e = std::make_unique<Equipment>();
        e->SetData(Datas::GetDict<ItemDataDictionary>()->GetEquipmentData(codeId));
        e->SetRarity(Datas::GetDict<ItemRarityDictionary>()->Get(rarity));
        e->SetGrade(Datas::GetDict<ItemGradeDictionary>()->GetGradeWithValue(grade));
        e->SetLevel(level);
        return e;
    }
    ItemDrawer* drawer = nullptr;
};

}  // namespace

TEST_F(ItemDrawerTest, NamesCarryTheRarityColourAndTheExtraPropertiesAffixes) {
    auto sword = Make("EQ_LONGSWORD", 2, 1, 1);
    // Read from the rarity row, so a recoloured rarity doesn't break the test; the string goes
    // between the angle brackets as it is.
    const std::string hex = sword->Rarity()->HexColor();
    EXPECT_EQ(drawer->GetItemName(*sword), "<" + hex + ">Longsword</color>");

    ItemProperty keen = MakeProperty("+{0} damage", "+{0}", "Keen");
    ItemProperty plain = MakeProperty("+{0} speed", "+{0}", "");
    // This property has no affix at all, so the name must not gain even a stray space.
    sword->ExtraProperties().emplace_back(&plain, 4);
    EXPECT_EQ(drawer->GetItemName(*sword), "<" + hex + ">Longsword</color>") << "an empty affix adds nothing";
    sword->ExtraProperties().emplace_back(&keen, 4);
    EXPECT_EQ(drawer->GetItemName(*sword), "<" + hex + ">Keen Longsword</color>");
    // Base and enchant properties give no affix.
    sword->BaseProperties().emplace_back(&keen, 1);
    // The same affix now sits in all three lists, yet it must appear once, from the extra list.
    sword->EnchantProperties().emplace_back(&keen, 1);
    EXPECT_EQ(drawer->GetItemName(*sword), "<" + hex + ">Keen Longsword</color>");

    // The cast gives the null a type and so picks the pointer overload.
    EXPECT_EQ(drawer->GetItemName(static_cast<const Item*>(nullptr)), "");
    // No data row was set, so there is no name to read and the result is empty, as for null.
    Shard shard;
    EXPECT_EQ(drawer->GetItemName(&shard), "");
}

TEST_F(ItemDrawerTest, PropertyListsAreGroupedColouredAndShortOnRequest) {
    auto sword = Make("EQ_LONGSWORD", 1, 1, 1);
    // With no properties there must be no empty pair of colour tags either.
    EXPECT_EQ(drawer->GetItemInformation(*sword, false), "");

    ItemProperty damage = MakeProperty("+{0} physical damage", "+{0} dmg", "");
    ItemProperty speed = MakeProperty("+{0} attack speed", "+{0} spd", "");
    // The value replaces {0}, so 5 gives "+5 physical damage". Each entry ends in a line break,
    // which stays inside its group's colour tag.
    sword->BaseProperties().emplace_back(&damage, 5);
    sword->BaseProperties().emplace_back(&speed, 2);
    sword->ExtraProperties().emplace_back(&speed, 9);
    EXPECT_EQ(drawer->GetItemInformation(*sword, false),
              "<color=#F8F8F8>+5 physical damage\n+2 attack speed\n</color><color=#5F60D2>+9 attack speed\n</color>");
    // Added last but printed in the middle: the order is base, enchant, extra, whatever the order
    // of filling. The true below picks the short formats.
    sword->EnchantProperties().emplace_back(&damage, 3);
    EXPECT_EQ(drawer->GetItemInformation(*sword, true),
              "<color=#F8F8F8>+5 dmg\n+2 spd\n</color><color=#61D24A>+3 dmg\n</color><color=#5F60D2>+9 spd\n</color>");
}

TEST_F(ItemDrawerTest, LevelTextReadsMaxAtTheTopGradeWhileCellsShowTheLevel) {
    const int top = GlobalConfiguration::Alchemy().MAX_GRADE();
    auto low = Make("EQ_LONGSWORD", 1, top - 1, 3);
    // Same level as the other sword, so the grade alone can explain a different text.
    auto high = Make("EQ_LONGSWORD", 1, top, 3);
    // Guards the premise: if the lookup gave another grade, the "Max" check below would prove
    // nothing.
    ASSERT_EQ(high->Grade()->GradeValue(), top);
    EXPECT_EQ(drawer->GetItemLevelText(*low), "+3");
    EXPECT_EQ(drawer->GetItemLevelText(*high), "Max");

    Card card(true);
    drawer->DrawItemIconElement(high.get(), card);
    EXPECT_EQ(card.property->text(), "+3");
    EXPECT_EQ(card.background->sprite, high->Grade()->GradeBG());
    EXPECT_EQ(card.border->sprite, high->Rarity()->Border());
    // The icon depends on the grade as well as on the item's row, so both are needed to find the
    // expected sprite.
    EXPECT_EQ(card.icon->sprite, high->Data()->GetItemIconAtGrade(*high->Grade()));

    // The older pooled cell reads "Max" at the top grade.
    GameObject* object = UIFactory::CreateObject("Old", nullptr);
    auto* old = object->AddComponent<ItemEquipmentUI>();
    old->descriptionText = UIFactory::CreateLabel("Text", object, {0, 0, 10, 10}, "");
    old->LoadItem(high.get());
    EXPECT_EQ(old->descriptionText->text(), "Max");
    // The same cell is loaded again, so "Max" has to be overwritten, not just set once.
    old->LoadItem(low.get());
    EXPECT_EQ(old->descriptionText->text(), "+3");
    // A null item hides the cell's whole object, not only its text.
    old->LoadItem(static_cast<Equipment*>(nullptr));
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(ItemDrawerTest, StacksShowTheirQuantityAndTheLockFollowsEveryDraw) {
    Stone stone;
    stone.SetData(Datas::GetDict<ItemDataDictionary>()->GetStoneData("STONE_ARMOR_T1_R1"));
    // Fatal, because the lines below read through this row.
    ASSERT_NE(stone.Data(), nullptr);
    stone.SetQuantity(5);

    Card card(true);
    stone.SetIsLocked(true);
    drawer->DrawItemIconElement(&stone, card);
    EXPECT_EQ(card.property->text(), "x5");
    EXPECT_EQ(card.icon->sprite, stone.Data()->Icons().front());
    EXPECT_TRUE(card.lock->activeSelf());
    // The card is reused on purpose. A draw that only switched the lock on would leave it showing
    // from the draw before.
    stone.SetIsLocked(false);
    drawer->DrawItemIconElement(&stone, card);
    EXPECT_FALSE(card.lock->activeSelf());

    // This card's lock is null, so the draw must skip it and still fill the other views.
    Card noLock(false);
    drawer->DrawItemElement(noLock, stone);
    EXPECT_EQ(noLock.property->text(), "x5");
    EXPECT_EQ(noLock.name->text(), drawer->GetTextWithRarityColor(stone.Data()->BaseName(), stone.Data()->Rarity()));
    EXPECT_EQ(noLock.price->text(), std::to_string(stone.Data()->BaseCost() * 5));

    // The older cell shows the bare quantity.
    GameObject* object = UIFactory::CreateObject("Old", nullptr);
    auto* old = object->AddComponent<ItemEquipmentUI>();
    old->descriptionText = UIFactory::CreateLabel("Text", object, {0, 0, 10, 10}, "");
    old->LoadItem(&stone);
    EXPECT_EQ(old->descriptionText->text(), "5");
}

TEST_F(ItemDrawerTest, PricesByKind) {
    auto sword = Make("EQ_LONGSWORD", 1, 2, 4);
    EXPECT_EQ(ItemDrawer::GetItemPrice(*sword),
              sword->Data()->BaseCost() + sword->GetILevel() * sword->Data()->CostPerLevel());
    // Through a base pointer the price must still follow the item's real kind.
    EXPECT_EQ(ItemDrawer::GetItemPrice(static_cast<const Item*>(sword.get())), ItemDrawer::GetItemPrice(*sword));

    Shard shard;
    ShardData shardData;
    shardData.baseCost = 7;
    shard.SetData(&shardData);
    shard.SetQuantity(3);
    // Stacks cost base cost times quantity: 7 * 3 = 21.
    EXPECT_EQ(ItemDrawer::GetItemPrice(&shard), 21);
    EXPECT_EQ(ItemDrawer::GetItemPrice(static_cast<const Item*>(nullptr)), 0);
}

// One rule for the card and the sale: for every kind, the gold a bag item's card shows
// is the gold selling it pays, and the classic tabs' rule differs only past its caps.
TEST_F(ItemDrawerTest, EveryCardShowsWhatTheSalePays) {
    auto* items = Datas::GetDict<ItemDataDictionary>();
    EquipmentData* sword = items->GetEquipmentData("EQ_LONGSWORD");
    StoneData* stoneData = items->GetStoneData("STONE_ARMOR_T1_R1");
    PropData* propData = items->PropDatas().at(0).get();
    ShardData* shardData = items->GetShardData("SHARD_RUBY");
    ASSERT_TRUE(sword && stoneData && propData && shardData);
    ShardData dearShard;  // at the top of the data's money range, in a huge stack
    // 100,000,000 * 1000 is far past INT_MAX, so the sale stops at INT_MAX. The classic rule first
    // cuts the stack to its maximum of 5 and gives 500,000,000.
    dearShard.baseCost = 100000000;
    dearShard.maxQuantity = 5;

    auto equipment = [&](int grade, int level) -> std::unique_ptr<Item> {
        return Make("EQ_LONGSWORD", 1, grade, level);
    };
    // Serves every stackable kind and returns it as a plain Item. The quantity may exceed the
    // row's maximum, which the case past the cap relies on.
    auto stack = [](auto item, auto* data, int quantity) -> std::unique_ptr<Item> {
        item->SetData(data);
        item->SetQuantity(quantity);
        return item;
    };
    // Held as long long so that the expected products are worked out in the wider type.
    const long long swordBase = sword->BaseCost(), perLevel = sword->CostPerLevel();
    // Items are made by a function, so each one is built when its turn comes and can be handed
    // over to the inventory.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Item>()> make;
        long long sale, classic;
    };
    // The item levels fit (grade - 1) * 10 + level - 1: grade 2 at level 4 gives 13, grade 8 at
    // level 50 gives 119, which the classic rule cuts to 99. Grade 1 at level -40 gives -41, and
    // the price stops at 0 instead of going negative.
    const Case cases[] = {
        {"equipment", [&] { return equipment(2, 4); }, swordBase + 13 * perLevel, swordBase + 13 * perLevel},
        {"equipment past level 99", [&] { return equipment(8, 50); }, swordBase + 119 * perLevel,
         swordBase + 99 * perLevel},
        {"equipment of a negative level (a broken save)", [&] { return equipment(1, -40); }, 0, 0},
        {"stone", [&] { return stack(std::make_unique<Stone>(), stoneData, 5); }, stoneData->BaseCost() * 5LL,
         stoneData->BaseCost() * 5LL},
        {"stone past its cap",
         [&] { return stack(std::make_unique<Stone>(), stoneData, stoneData->MaxQuantity() + 1); },
         stoneData->BaseCost() * (stoneData->MaxQuantity() + 1LL),
         stoneData->BaseCost() * 1LL * stoneData->MaxQuantity()},
        {"prop", [&] { return stack(std::make_unique<Prop>(), propData, 3); }, propData->BaseCost() * 3LL,
         propData->BaseCost() * 3LL},
        {"shard", [&] { return stack(std::make_unique<Shard>(), shardData, 4); }, shardData->BaseCost() * 4LL,
         shardData->BaseCost() * 4LL},
        {"shard worth more than the gold can hold", [&] { return stack(std::make_unique<Shard>(), &dearShard, 1000); },
         INT_MAX, 500000000},
    };
    InventoryManager* inventory = HubRecords::Inventory();
    HeroWallet* wallet = HubRecords::Wallet();
    ASSERT_TRUE(inventory && wallet);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Item> owned = c.make();
        // AddItem below is given the unique_ptr itself, so this pointer is what reaches the item
        // afterwards.
        Item* item = owned.get();
        EXPECT_EQ(ItemPrice::Sale(item), c.sale);
        EXPECT_EQ(ItemPrice::ClassicSale(item), c.classic);

        // Drawn before the sale; the card keeps the price text for the comparison once the item
        // has been sold.
        Card card(true);
        if (auto* e = dynamic_cast<Equipment*>(item))
            drawer->DrawEquipmentElement(card, *e, false);
        else
            drawer->DrawItemElement(card, *item);
        EXPECT_EQ(card.price->text(), std::to_string(c.sale));

        ASSERT_TRUE(inventory->AddItem(owned));
        ASSERT_NE(item->Id(), 0) << "kept as its own stack";
        // Emptied for each case, so the gold afterwards is this sale's pay alone and nothing from
        // an earlier case can push it to its limit.
        wallet->SetGold(0);
        ASSERT_TRUE(inventory->SellItem(item));
        EXPECT_EQ(std::to_string(wallet->Gold()), card.price->text());
    }
}

TEST_F(ItemDrawerTest, CardsFillEveryLabel) {
    auto sword = Make("EQ_LONGSWORD", 2, 1, 2);
    Card card(true);
    drawer->DrawEquipmentElement(card, *sword, true);
    // The plain text leaves out the colour tags that the name carries.
    EXPECT_EQ(card.name->plainText(), "Longsword");
    EXPECT_EQ(card.basic->plainText(), sword->Rarity()->Name() + " Primary Weapon\nGrade 1");
    EXPECT_EQ(card.price->text(), std::to_string(ItemDrawer::GetItemPrice(*sword)));
    EXPECT_EQ(card.property->text(), "+2");
    EXPECT_FALSE(card.lock->activeSelf());
}
