#pragma once
// A short message over a screen that tells the player what a command did ("Sold for
// 120 gold"); it hides itself after `showTime` seconds, or at the player's next press
// on anything, whichever comes first.
#include <string>

#include "platform/scene/Component.h"

class GameObject;
class Text;

class ScreenNotice : public Component {
public:
    GameObject* object_notice = nullptr;
    Text* text_notice = nullptr;
    float showTime = 2.5f;

    void Show(const std::string& message);
    void HideNow();

protected:
    void Update() override;
    void OnDisable() override { HideNow(); }

private:
    float left_ = 0;
    long long pressesAtShow_ = 0;
};
