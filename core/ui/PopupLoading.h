#pragma once
// The busy popups shown while a server call runs: "Loading" gains a dot every
// m_updateTime seconds up to five, then starts over. The back key closes them; the
// caller closes them when the reply arrives (UISystem::ClosePopup<PopupLoading>()).
#include "core/ui/Popup.h"
#include "platform/routine/Routine.h"

class Text;

class PopupLoading : public Popup {
public:
    float m_updateTime = 0.25f;
    Text* loadingText = nullptr;

    void Show() override;

private:
    RoutineHandle dots_;
};

// The same on the first-generation screens' plain label.
class PopupLoading_Old : public Popup {
public:
    float m_updateTime = 0.25f;
    Text* loadingText = nullptr;

    void Show() override;

private:
    RoutineHandle dots_;
};
