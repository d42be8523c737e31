/*
 * Fetches a hero by uid, rebuilds it from the reply and shows it on two pages. LoadHero blocks
 * input and sends the request; OnGetHeroCallback releases input, fills heroCloud, derives
 * heroCombat from it and only then loads the pages, which read both through their root pointer.
 * Switching pages afterwards just toggles which one is active.
 */
#include "online/inspect/PopupHeroInspect.h"

#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "online/VexaManager.h"
#include "online/inspect/PopupHeroInspect_Pages.h"
#include "online/messages/NetworkMsg_Arena.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Constructor and destructor are defined here because the header only forward-declares
// HeroCloudDataUnit, and the unique_ptr needs the complete type to delete it.
PopupHeroInspect::PopupHeroInspect() = default;
PopupHeroInspect::~PopupHeroInspect() = default;

void PopupHeroInspect::Init() {
    Popup::Init();
    for (PopupHeroInspect_Tab* page :
         {static_cast<PopupHeroInspect_Tab*>(overview), static_cast<PopupHeroInspect_Tab*>(heroInspect)}) {
        if (!page) continue;
        // Set before OnInit, so a page can already reach the popup there.
        page->root = this;
        page->OnInit();
    }
    heroCloud = std::make_unique<HeroCloudDataUnit>();
    heroCloud->CreateData();
    heroCombat = HeroCombatInfoBuilder();
}

void PopupHeroInspect::LoadHero(const std::string& uid) {
    UISystem::EnableUIInteractive(false);
    UISystem::ShowPopup<PopupLoading>();
    Ref<PopupHeroInspect> self(this);
    VexaManager::Instance().GetHeroInfo(uid, [self](const NetworkMsg& msg) {
        if (PopupHeroInspect* popup = self.get()) {
            popup->OnGetHeroCallback(msg);
        } else {
            // If the popup is gone when the reply comes, its handler cannot run, so input and the
            // loading popup are restored here; otherwise the whole interface would stay blocked.
            UISystem::EnableUIInteractive(true);
            UISystem::ClosePopup<PopupLoading>();
        }
    });
}

void PopupHeroInspect::OnGetHeroCallback(const NetworkMsg& msg) {
    // Done before any check, so each early return below leaves the interface usable.
    UISystem::EnableUIInteractive(true);
    UISystem::ClosePopup<PopupLoading>();
    const auto* reply = msg.As<NetworkMsg_GetHeroInfo>();
    if (!msg.isSuccess || !reply) {
        Log::Info("Hero inspection: " + msg.error);
        UISystem::ClosePopup(this);
        return;
    }
    if (!heroCloud) {
        heroCloud = std::make_unique<HeroCloudDataUnit>();
        heroCloud->CreateData();
    }
    const auto& info = reply->info;
    if (!heroCloud->SetFromServer(info.hname, info.hlvl, info.hclass, info.hdata)) {
        Log::Error("Hero inspection: the hero of " + info.uid + " cannot be shown");
        UISystem::ClosePopup(this);
        return;
    }
    // Starts from a fresh builder so that no value of a previously inspected hero carries over.
    heroCombat = HeroCombatInfoBuilder();
    heroCombat.SetFromSnapshot(*heroCloud);
    if (overview) overview->Load();
    if (heroInspect) heroInspect->Load();
    ShowOverview();
}

void PopupHeroInspect::ShowOverview() {
    if (overview) overview->gameObject()->SetActive(true);
    if (heroInspect) heroInspect->gameObject()->SetActive(false);
}

void PopupHeroInspect::ShowHeroInspect() {
    if (heroInspect) heroInspect->gameObject()->SetActive(true);
    if (overview) overview->gameObject()->SetActive(false);
}
