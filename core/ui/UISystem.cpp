/*
 * Tracks which panel and which popup are in front and routes opening, closing and the back key to
 * them. Screens are registered first and then found by exact type; one panel is current at a time,
 * while shown popups stack up as positions in popups. Because these are positions, removing a
 * panel or popup means shifting the indexes held elsewhere. When a popup closes,
 * _PopupCloseCallback drops it from the stack and SettleFront picks the next open one.
 */
#include "core/ui/UISystem.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/input/BackKey.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; on failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void UISystem::InitSystem() {
    SU_SingletonSystem<UISystem>::InitSystem();
    Log::Info("Init again?");
    panels.clear();
    popups.clear();
    helpers_.clear();
    popupContinueList.clear();
    // 0 means no listener, so a repeated InitSystem keeps the first one and a back press is not
    // handled twice.
    if (!backKeyListener_) backKeyListener_ = BackKey::AddListener([] { UISystem::OnUserPressPhysicButton(); });
}

void UISystem::OnDestroy() {
    if (backKeyListener_) BackKey::RemoveListener(backKeyListener_);
    backKeyListener_ = 0;
    SU_SingletonSystem<UISystem>::OnDestroy();
}

void UISystem::Update() { sessionTime += Time::deltaTime(); }

void UISystem::LogMissingPanel(const std::type_info& type) {
    Log::Info("A panel type" + TypeName(type) + " didnt got registered");
}

int UISystem::PanelIndex(const Panel* panel) const {
    if (!panel) return -1;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
        if (panels[i].get() == panel) return i;
    return -1;
}

int UISystem::PopupIndex(const Popup* popup) const {
    if (!popup) return -1;
    for (int i = 0; i < static_cast<int>(popups.size()); ++i)
        if (popups[i].get() == popup) return i;
    return -1;
}

Panel* UISystem::FindPanel(const std::type_info& type) const {
    for (auto& ref : panels) {
        Panel* p = ref.get();
        if (p && typeid(*p) == type) return p;
    }
    return nullptr;
}

Popup* UISystem::FindPopup(const std::type_info& type) const {
    for (auto& ref : popups) {
        Popup* p = ref.get();
        if (p && typeid(*p) == type) return p;
    }
    return nullptr;
}

void UISystem::_RegisterPanel(Panel* panel) {
    if (!panel) return;
    if (PanelIndex(panel) >= 0) {
        Log::Info("Can't register panel " + panel->gameObject()->name());
        return;
    }
    panels.emplace_back(panel);
    if (panel->IsDefault()) _RegisterDefaultPanel(panel);
}

// Also adds a panel that is not listed yet, and marks it current without opening it.
void UISystem::_RegisterDefaultPanel(Panel* panel) {
    if (!panel) return;
    int index = PanelIndex(panel);
    if (index < 0) {
        panels.emplace_back(panel);
        index = static_cast<int>(panels.size()) - 1;
    }
    defaultIndexPanel = index;
    currentPanel = panel;
}

void UISystem::_UnregisterPanel(Panel* panel) {
    int p = PanelIndex(panel);
    if (p < 0) return;
    // Keeps the index on the same panel: with default 3, removing panel 1 gives 2. Removing the
    // default itself falls back to 0.
    if (p == defaultIndexPanel)
        defaultIndexPanel = 0;
    else if (p < defaultIndexPanel)
        --defaultIndexPanel;
    panels.erase(panels.begin() + p);
    if (currentPanel.get() == panel) currentPanel.reset();
}

void UISystem::_RegisterPopup(Popup* popup) {
    if (popup && PopupIndex(popup) < 0) popups.emplace_back(popup);
}

void UISystem::_UnregisterPopup(Popup* popup) {
    int p = PopupIndex(popup);
    if (p < 0) return;
    popups.erase(popups.begin() + p);
    // Erase before shifting: from [0, 2, 3], removing popup 2 leaves [0, 3], then [0, 2]. Shifting
    // first would turn 3 into 2 and erase it as well.
    std::erase(popupContinueList, p);
    for (int& entry : popupContinueList)
        if (entry > p) --entry;
    if (currentPopup.get() == popup) {
        currentPopup.reset();
        SettleFront();
    }
}

void UISystem::_RegisterHelper(UIHelper* helper) {
    if (!helper) return;
    // Dead entries go first, because a new helper may reuse a destroyed one's address and would be
    // taken for a duplicate.
    std::erase_if(helpers_, [](const HelperEntry& e) { return !e.owner; });
    for (auto& e : helpers_)
        if (e.helper == helper) return;
    helpers_.push_back({helper, Ref<Component>(dynamic_cast<Component*>(helper))});
}

// A panel that is already current is returned as it is, neither reset nor reopened.
Panel* UISystem::OpenFound(Panel* panel) {
    if (!panel) return nullptr;
    if (currentPanel.get() != panel) {
        if (Panel* old = currentPanel.get()) old->Close();
        panel->ResetPanel();
        panel->Open();
    }
    currentPanel = panel;
    return panel;
}

void UISystem::_OpenDefaultPanel() {
    if (defaultIndexPanel < 0 || defaultIndexPanel >= static_cast<int>(panels.size())) return;
    Panel* def = panels[defaultIndexPanel].get();
    if (!def || PanelIndex(currentPanel.get()) == defaultIndexPanel) return;
    if (Panel* old = currentPanel.get()) old->Close();
    currentPanel = def;
    def->Open();
}

// Opens the default panel even when it is already current, as it is right after
// _RegisterDefaultPanel. No other panel is closed here.
void UISystem::_ForceOpenDefaultPanel() {
    if (defaultIndexPanel < 0 || defaultIndexPanel >= static_cast<int>(panels.size())) return;
    Panel* def = panels[defaultIndexPanel].get();
    if (!def) return;
    currentPanel = def;
    def->Open();
}

Popup* UISystem::ShowFound(Popup* popup) {
    if (!popup) return nullptr;
    currentPopup = popup;
    popup->gameObject()->SetAsLastSibling();
    popup->Show();
    int index = PopupIndex(popup);
    // A popup shown twice has two entries; _PopupCloseCallback removes both.
    if (index >= 0) popupContinueList.push_back(index);
    return popup;
}

void UISystem::_ClosePopup(Popup* popup) {
    if (PopupIndex(popup) < 0) {
        Log::Info("This popup has not registered");
        return;
    }
    popup->ForceClose();
}

void UISystem::ClearPopupStack() {
    if (UISystem* s = Live()) {
        s->currentPopup.reset();
        s->popupContinueList.clear();
    }
}

// Pops closed entries from the top only: with [0, 2, 1], popup 1 closed and 2 open, popup 2
// becomes current. Closed entries lower down stay until they reach the top.
void UISystem::SettleFront() {
    while (!popupContinueList.empty()) {
        int top = popupContinueList.back();
        Popup* p = top >= 0 && top < static_cast<int>(popups.size()) ? popups[top].get() : nullptr;
        if (p && p->isOpened()) break;
        popupContinueList.pop_back();
    }
    currentPopup.reset();
    if (!popupContinueList.empty()) currentPopup = popups[popupContinueList.back()].get();
}

void UISystem::_PopupCloseCallback(Popup* popup) {
    int index = PopupIndex(popup);
    if (index >= 0) std::erase(popupContinueList, index);
    // The closing popup is still active here: drop its entries first, then any
    // closed popups left on top.
    SettleFront();
}

void UISystem::_TemporaryHidePanel(bool hide) {
    // currentPanel is kept while its object is hidden, so the same panel can be shown again.
    if (Panel* p = currentPanel.get()) p->gameObject()->SetActive(!hide);
}

void UISystem::_EnableUIInteractive(bool enable) {
    EventSystem::SetEnabled(enable);
    // The back key arrives through its own listener, so this flag is what blocks it.
    uiInteractable = enable;
}

void UISystem::_OnUserPressPhysicButton() {
    if (!uiInteractable) return;
    if (Popup* popup = currentPopup.get()) {
        popup->OnPhysicBackButtonDown();
        return;
    }
    if (Panel* panel = currentPanel.get()) {
        panel->OnPhysicBackButtonDown();
        return;
    }
    Log::Info("no panel now? ");
}
