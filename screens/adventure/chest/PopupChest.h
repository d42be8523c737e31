#pragma once
// The prize wheel: twelve covered prize cells. A spin fills them with fresh prizes and
// weights, shuffles them round the ring, reveals them, runs a highlight that stops on a
// prize drawn by weight. The prize is drawn when the spin starts and saved in the bag
// with its cost before the wheel turns, so the animation only shows it; input is off
// until it ends. A spin costs a free chest (they accrue on the game clock up to
// MAX_FREE_CHEST while the wheel is shown, the first tick catching up) or
// GEM_PER_CHEST gems. With more than one free chest, open-all spends them all and shows
// the prizes in the overlay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class GameObject;
class HeroExtraObject;
class Item;
class PopupChest_ItemUI;
class PopupChest_OpenMultiply;
class Text;
class UtilsTimer;

class PopupChest : public Popup {
public:
    std::vector<PopupChest_ItemUI*> itemUIs;
    std::string sprite_cover_border_on, sprite_cover_border_off, sprite_cover_bg_on, sprite_cover_bg_off;
    Text* text_freeChestCount = nullptr;
    Text* text_freeChestTimer = nullptr;
    GameObject* obj_buttonOpenAll = nullptr;
    GameObject* obj_requireGem = nullptr;
    Text* text_requireGem = nullptr;
    PopupChest_OpenMultiply* openMultiply = nullptr;
    HeroExtraObject* extraObject = nullptr;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<int> chances;
    std::vector<int> shuffleList;
    std::vector<std::unique_ptr<Item>> itemList;
    int64_t oldTime = 0;

    PopupChest();
    ~PopupChest() override;

    void OnPostInit() override;
    void OnPostShow() override;
    void Update() override;

    void UpdateFreeChestCount();
    void UpdateFreeChestTimer(int seconds);
    void StartWheel();
    void OnUserAcceptSpendGemOnChest();
    void StartWheel10Times();
    void GenerateItems();
    int GetPrizeIndex() const;

    // True while a spin runs.
    bool IsSpinning() const { return spinning_; }

protected:
    void OnDisable() override;

private:
    // Fills the wheel, draws the prize and puts it in the bag (the cell keeps a copy);
    // its position, or -1 when there is no prize to give (nothing is then paid).
    int DrawAndGivePrize();
    void SavePaidSpin();
    Routine Wheel(int prize);
    int64_t Now() const;
    void ClearPrizes();
    UtilsTimer* timer_ = nullptr;
    RoutineHandle wheel_;
    bool spinning_ = false;
};
