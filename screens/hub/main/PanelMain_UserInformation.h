#pragma once
// The hub's hero information: name, icon, level, experience bar and currencies. The
// labels change only through the hero's and the wallet's change events.
#include <cstdint>

#include "core/ui/ComponentElement.h"

class Image;
class Text;

class PanelMain_UserInformation : public ComponentElement {
public:
    Text* text_gold = nullptr;
    Text* text_gem = nullptr;
    Text* text_soul = nullptr;
    Text* text_level = nullptr;
    Text* text_exp = nullptr;
    Image* image_expBar = nullptr;
    Image* image_heroIcon = nullptr;
    Text* text_heroName = nullptr;

    // Subscribes and draws once, when the hero has a class; a second run (after the
    // class choice) replaces the earlier subscriptions.
    void InitElement() override;
    void DestroyElement() override;

    void OnClick_ShowHeroInformation();
    void OnClick_ShowIAPPopup();
    void OnClick_ShowCloudInfo();

    void OnExpChanged(int64_t exp);
    void OnGoldChanged(int gold);
    void OnGemChanged(int gem);
    void OnSoulChanged(int soul);
    void OnLevelChanged(int level);
    void OnLevelUp();

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();
    int expId_ = 0, levelId_ = 0, levelUpId_ = 0, gemId_ = 0, goldId_ = 0, soulId_ = 0;
};
