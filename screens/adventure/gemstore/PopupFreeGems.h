#pragma once
// The first-generation screens' free-gems popup: a video for 15 to 24 gems. It shows
// its available layout while a video can be played, the other one otherwise. Only a
// video watched to the end pays, and the payment is saved.
#include "core/ui/Popup.h"

class GameObject;

class PopupFreeGems : public Popup {
public:
    GameObject* availableObj = nullptr;
    GameObject* notAvailableObj = nullptr;
    GameObject* yesButton = nullptr;  // not read

    void Init() override;
    void Show() override;
    void OpenAds();
    void PopupFreeGems_onAdComplete();

protected:
    void OnDestroy() override;

private:
    int subscription_ = 0;
};
