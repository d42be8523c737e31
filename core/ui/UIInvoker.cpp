/*
 * Prepares the panels and popups of a scene and only then opens the default panel, forced so that
 * it opens even if it is already current.
 */
#include "core/ui/UIInvoker.h"

#include "core/ui/Panel.h"
#include "core/ui/Popup.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "platform/scene/GameObject.h"

void UIInvoker::Awake() {
    if (GameObject* root = panelRoot.get()) {
        for (GameObject* child : root->children()) {
            Panel* panel = child->GetComponent<Panel>();
            if (!panel) continue;
            // An inactive default panel is activated before its Init; other panels keep their
            // state.
            if (dynamic_cast<sDefaultPanel*>(panel) && !child->activeInHierarchy()) child->SetActive(true);
            panel->Init();
        }
    }
    if (GameObject* root = popupRoot.get()) {
        for (GameObject* child : root->children())
            if (Popup* popup = child->GetComponent<Popup>()) popup->Init();
    }
    UISystem::ForceOpenDefaultPanel();
    UtilsCenter::Init();
}
