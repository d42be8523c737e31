/*
 * Builds a small scene for the UI tests: the UI system first, then the roots, the inactive panels
 * and popups, and last a log listener. Recording screens write each hook they get as "tag.hook"
 * into one shared list, so a test can compare which hooks ran and in what order across screens.
 * Tests may add screens of their own after SetUp and then call StartScene, which adds the invoker
 * and empties the list again. From there on the list holds what the test itself caused.
 */
#pragma once
// A main scene in miniature: the screen manager, a canvas with panel and popup roots,
// screens that record their hooks, the shared dialog and the loading popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "core/ui/Popup.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UIInvoker.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "scenes/ui/UISceneParts.h"

namespace screenfixture {

// The static sits in an inline function, so all sources of a program that include this header
// share one list. It outlives single tests, which is why SetUp clears it.
inline std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// Base is a parameter so that the same recorder fits panels, popups, tabs and component elements.
// The tag is given after the component has been added, so a hook noted before that reads "?.".
template <class Base>
class Recording : public Base {
public:
    std::string tag = "?";
    void Note(const std::string& what) { Hooks().push_back(tag + "." + what); }
};

class RecordingPanel : public Recording<Panel> {
public:
    void OnPostInit() override { Note("OnPostInit"); }
    void OnPhysicBackButtonDown() override { Note("Back"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnPostOpen() override { Note("OnPostOpen"); }
    void ResetPanel() override { Note("ResetPanel"); }
};
// Does not record: when it opens or closes, the hook list stays as it is.
class PanelIntro : public sDefaultPanel {};
class PanelHub : public RecordingPanel {};
class PanelShop : public RecordingPanel {};
class PanelNever : public Panel {};  // never registered

class RecordingPopup : public Recording<Popup> {
public:
    void OnPostShow() override { Note("OnPostShow"); }
    void OnPreClose() override { Note("OnPreClose"); }
};
class PopupSettings : public RecordingPopup {};
class PopupQuest : public RecordingPopup {};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hooks().clear();
        GameObject* system = Instantiate(UISystemTemplate());
        ui = system->GetComponent<UISystem>();
        ui->ForceStart();
        roots = BuildScreenRoots();
        intro = AddPanel<PanelIntro>("PanelIntro");
        hub = AddPanel<PanelHub>("PanelHub");
        shop = AddPanel<PanelShop>("PanelShop");
        hub->tag = "hub";
        shop->tag = "shop";
        settings = AddPopup<PopupSettings>("PopupSettings");
        quest = AddPopup<PopupQuest>("PopupQuest");
        settings->tag = "settings";
        quest->tag = "quest";
        dialog = BuildPopupDialog(roots.popups);
        loading = BuildPopupLoading(roots.popups);
        // Added last, so messages logged while the scene above is built are not captured.
        logId = Log::AddListener([this](LogLevel, const std::string& m, const std::string&) { logs.push_back(m); });
    }
    // The listener holds this; left in place it would write into a destroyed fixture at the next
    // log message.
    void TearDown() override { Log::RemoveListener(logId); }

    // Call after adding any further screens: runs the scene start.
    void StartScene() {
        AddUIInvoker(roots);
        Hooks().clear();
    }

    template <class T>
    T* AddPanel(const std::string& name) {
        GameObject* object = UIFactory::CreateObject(name, roots.panels);
        // Switched off before the component is added, so a screen stays hidden until it is opened.
        object->SetActive(false);
        UIFactory::CreateBackground("Background", object, Color::Rgb8(20, 20, 30));
        UIFactory::CreateButton("Button", object, {260, 1100, 200, 80}, name);
        return object->AddComponent<T>();
    }
    template <class T>
    T* AddPopup(const std::string& name) {
        GameObject* object = UIFactory::CreateObject(name, roots.popups);
        object->SetActive(false);
        UIFactory::CreateBackground("Backdrop", object, Color{0, 0, 0, 0.5f});
        Button* close = UIFactory::CreateButton("Close", object, {260, 900, 200, 80}, "Close " + name);
        T* popup = object->AddComponent<T>();
        // The caption, for example "Close PopupSettings", is how tests find this button; the click
        // goes through the popup's own Close.
        close->onClick.AddListener([popup] { popup->Close(); });
        return popup;
    }
    int LogCount(const std::string& text) const {
        int n = 0;
        // Adds 1 for each message equal to the whole text; one that merely contains it does not
        // count.
        for (auto& l : logs) n += l == text;
        return n;
    }

    // None of these pointers own anything. The objects belong to the scene, so a pointer must not
    // be followed once a test has destroyed its screen.
    UISystem* ui = nullptr;
    ScreenRoots roots;
    PanelIntro* intro = nullptr;
    PanelHub* hub = nullptr;
    PanelShop* shop = nullptr;
    PopupSettings* settings = nullptr;
    PopupQuest* quest = nullptr;
    PopupDialog* dialog = nullptr;
    PopupLoading* loading = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};

}  // namespace screenfixture
