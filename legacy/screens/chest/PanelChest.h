#pragma once
// The first-generation chest panel: the normal chest for gold, the gem chest for gems
// and the soul chest for souls collected in fights, each bought on its card.
#include "core/ui/Panel.h"

class ShareContent_Old;
class Text;

class PanelChest : public Panel {
public:
    ShareContent_Old* shareContent = nullptr;
    Text* normalChestRequire = nullptr;
    Text* soulChestCurrentCount = nullptr;
    Text* soulChestCurrentMonster = nullptr;
    Text* gemChestRequire = nullptr;
    Text* gemChestTimeRequire = nullptr;
    // Seconds left on the gem chest's countdown; only the scene sets it.
    float currentTime = 0;

    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
    void Refresh();
    // A card's button: the index of the card in the chest popup.
    void OpenChest(int index);

protected:
    void Update() override;
};
