#pragma once
// The hub: hero name, icon, level, experience and currencies, typed tips, badges, and
// the buttons that open every other activity. Opening it forces the class choice while
// the hero has none, raises four statistics counters and runs the version check. The
// online screens' buttons open them through their routes (core/PlugIns.h); every
// other screen comes back here through `Routes::Hub`.
#include <string>

#include "core/ui/ComponentPanel.h"

class PanelMain : public ComponentPanel {
public:
    std::string mail_to;
    std::string subject;
    std::string body;
    std::string storePageURL;
    std::string fanPageURL;

    void OnPostOpen() override;

    void OnClick_OpenPanelAdventure();
    void OnClick_OpenPanelAlchemy();
    void OnClick_OpenPanelShop();
    void OnClick_OpenPanelWorldChat();
    void OnClick_OpenPanelInstance();
    void OnClick_OpenPanelArena();
    void OnClick_OpenPopupAchievement();
    void OnClick_OpenPopupQuest();
    void OnClick_OpenPopupChest();
    void OnClick_OpenPopupInbox();
    void OnClick_OpenPopupSettings();
    void OnClick_OpenPopupAboutUs();
    void OnClick_UserFeedback();
    void OnClick_GotoStorePage();
    void OnClick_GotoFanPage();

    // "mailto:{0}?subject={1}&body={2}" with each part percent-encoded.
    static std::string FeedbackUrl(const std::string& to, const std::string& subject, const std::string& body);
};
