/*
 * Ties a screen's life to its object's active state: Init leaves it registered but hidden, and
 * OnPostOpen and OnPreClose both run while it is active.
 */
#include "core/ui/Panel.h"

#include "core/ui/UISystem.h"
#include "platform/scene/GameObject.h"

void Panel::Init() {
    gameObject()->SetActive(true);
    UISystem::RegisterPanel(this);
    gameObject()->SetActive(false);
    OnPostInit();
}

void Panel::Open() {
    gameObject()->SetActive(true);
    OnPostOpen();
}

void Panel::Close() {
    OnPreClose();
    gameObject()->SetActive(false);
}

void Panel::OnDestroy() { UISystem::UnregisterPanel(this); }

void sDefaultPanel::OnPostInit() { UISystem::RegisterDefaultPanel(this); }
