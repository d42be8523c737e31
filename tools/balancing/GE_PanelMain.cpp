/*
 * Switches the editor's views and passes the two test heroes to the fight and comparison popups.
 * OnPostInit builds both heroes through the combat view and then shows the menu, so they are ready
 * before that view is first opened.
 */
#include "tools/balancing/GE_PanelMain.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"
#include "tools/balancing/GE_PopupFightingInfo.h"
#include "tools/balancing/GE_PopupUnitInfo.h"

void GE_PanelMain_Base::Open() { ExtensionClass::SetActiveSelf(gameObject(), true); }

void GE_PanelMain_Base::Close() { ExtensionClass::SetActiveSelf(gameObject(), false); }

void GE_PanelMain_Combat::Init() {
    Log::Error("combat init?");
    if (ownerHero) ownerHero->Init();
    if (opponentHero) opponentHero->Init();
}

void GE_PanelMain_Combat::Command_Fight() {
    // Both editors are needed, as each supplies one side. Builder() is asked at every press
    // because ResetAll replaces the builder object, which leaves an earlier pointer stale.
    if (!ownerHero || !opponentHero) return;
    if (auto* popup = UISystem::ShowPopup<GE_PopupFightingInfo>())
        popup->Combat(ownerHero->Builder(), opponentHero->Builder());
}

void GE_PanelMain_Combat::Command_ShowInfo() {
    if (!ownerHero || !opponentHero) return;
    if (auto* popup = UISystem::ShowPopup<GE_PopupUnitInfo>())
        popup->ShowInfo(ownerHero->Builder(), opponentHero->Builder());
}

void GE_PanelMain::OnPostInit() {
    if (combat) combat->Init();
    OpenDefault();
}

// One pass shows the match and hides the others. With a null argument every existing view is
// hidden.
void GE_PanelMain::ShowOnly(GameObject* shown) {
    GameObject* views[] = {main.get(), combat ? combat->gameObject() : nullptr,
                           progress ? progress->gameObject() : nullptr};
    for (GameObject* view : views) ExtensionClass::SetActiveSelf(view, view == shown);
}

void GE_PanelMain::OpenDefault() { ShowOnly(main.get()); }

void GE_PanelMain::OpenCombat() { ShowOnly(combat ? combat->gameObject() : nullptr); }

void GE_PanelMain::OpenProgress() { ShowOnly(progress ? progress->gameObject() : nullptr); }
