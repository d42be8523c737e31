/*
 * Gives popups their life cycle: Close and the back key ask the screen manager, while Hide and
 * ForceClose close at once and report it themselves.
 */
#include "core/ui/Popup.h"

#include "core/ui/UISystem.h"
#include "platform/scene/GameObject.h"

bool Popup::isOpened() const { return gameObject() && gameObject()->activeSelf(); }

void Popup::Init() {
    gameObject()->SetActive(true);
    UISystem::RegisterPopup(this);
    gameObject()->SetActive(false);
    OnPostInit();
}

void Popup::Show() {
    gameObject()->SetActive(true);
    OnPostShow();
}

void Popup::Hide() {
    // The report precedes deactivation, so isOpened() is still true while the manager handles it.
    UISystem::PopupCloseCallback(this);
    gameObject()->SetActive(false);
}

void Popup::ForceClose() {
    OnPreClose();
    UISystem::PopupCloseCallback(this);
    gameObject()->SetActive(false);
}

void Popup::OnPhysicBackButtonDown() { UISystem::ClosePopup(this); }

void Popup::Close() { UISystem::ClosePopup(this); }

void Popup::OnDestroy() { UISystem::UnregisterPopup(this); }
