#pragma once
// The shop: the three balances and the normal shop page (the default page).
#include "core/ui/PanelTab.h"

class Text;

class PanelShop : public PanelTab {
public:
    Text* text_gold = nullptr;
    Text* text_gem = nullptr;
    Text* text_soul = nullptr;

    void OnPostInit() override;
    void RefreshTab() override;
    void OnPhysicBackButtonDown() override;

    void HeroWallet_onGoldChanged(int value);
    void HeroWallet_onGemChanged(int value);
    void HeroWallet_onSoulChanged(int value);
    void OnClick_AddMoreGold() {}
    void OnClick_AddMoreGem() {}
    void OnClick_AddMoreSoul() {}
    // The back button: the hub.
    void OnClick_Back();

protected:
    void OnDestroy() override;

private:
    int goldId_ = 0, gemId_ = 0, soulId_ = 0;
};
