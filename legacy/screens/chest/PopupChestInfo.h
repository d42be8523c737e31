#pragma once
// The purchase cards of the first-generation chest panel, shown one at a time. A
// purchase pays, shakes the closed chest, opens it and reveals each prize in turn; input
// is off from the start of the animation to its end. The back key does nothing here.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class Button;
class GameObject;
class Image;
class Item;
class ItemRewardUI;
class Text;
class TreasureChestData;

class ChestInfoUI : public Component {
public:
    GameObject* preOpenObj = nullptr;
    GameObject* afterOpenObject = nullptr;
    GameObject* afterOpenButtons = nullptr;
    Button* tryAgainButton = nullptr;
    Image* chestObj = nullptr;
    std::string chestObj_close;
    std::string chestObj_open;
    // The shake's last angle, in degrees about the axis facing the viewer.
    float chestAngle = 0;

    virtual void Load() {}
    virtual void BuyAgain() {}
    virtual void ActiveAfterButtons() {}
    Routine ChestShake();
    Routine ShowItem(ItemRewardUI* cell);

protected:
    // Rolls one chest, adds the prize to the inventory and shows it on the cell.
    // Returns the prize (null when the roll gave nothing: the cell shows empty).
    Item* RollInto(const TreasureChestData* table, ItemRewardUI* cell);
};

class ChestInfoUINormal : public ChestInfoUI {
public:
    Button* buy1 = nullptr;
    Text* buy1PriceText = nullptr;
    Button* buy10 = nullptr;
    Text* buy10PriceText = nullptr;
    std::vector<ItemRewardUI*> itemRewards;
    int previousBuy = 1;

    void Load() override;
    void Buy(int amount);
    void BuyAgain() override { Buy(previousBuy); }
    void ActiveAfterButtons() override;

private:
    Routine Purchase(int amount);
};

// The gem and soul cards share their fields and flow.
class ChestInfoUISingle : public ChestInfoUI {
public:
    Button* buyButton = nullptr;
    Text* chestRemaining = nullptr;
    ItemRewardUI* itemReward = nullptr;
    Text* itemName = nullptr;

    void Buy();
    void BuyAgain() override { Buy(); }

protected:
    virtual bool Pay() = 0;
    virtual const TreasureChestData* Table() const = 0;

private:
    Routine Purchase();
};

class ChestInfoUIGem : public ChestInfoUISingle {
public:
    void Load() override;
    void ActiveAfterButtons() override;
    void GetFreeGems();
    void SpecialChest_OnGemRefreshed();

protected:
    bool Pay() override;
    const TreasureChestData* Table() const override;
};

class ChestInfoUISoul : public ChestInfoUISingle {
public:
    void Load() override;
    void ActiveAfterButtons() override;

protected:
    bool Pay() override;
    const TreasureChestData* Table() const override;
};

class PopupChestInfo : public Popup {
public:
    std::vector<ChestInfoUI*> chestUIs;

    void LoadChest(int index);
    void ForceClose() override;
    void OnPhysicBackButtonDown() override {}
};
