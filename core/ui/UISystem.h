/*
 * Turns static calls from anywhere into calls on the one live manager. Most untyped operations go
 * through Run, while the typed ones are templates that pass typeid(T) to the untyped lookups and
 * cast the result back. For panels and popups that cast is valid because the lookup compares exact
 * types, so asking for a base class does not find a registered subclass.
 */
#pragma once
// The screen manager: registered panels and popups found by their exact type, the
// current and default panel, the stack of shown popups, the back key and the UI input
// switch. Callers use the static operations; each runs the instance operation of the
// same name with a leading underscore on the running system, and does nothing (or
// gives none) when no screen manager runs.
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/systems/SU_SingletonSystem.h"
#include "core/ui/Panel.h"
#include "core/ui/Popup.h"
#include "core/ui/UIHelper.h"
#include "platform/scene/Ref.h"

// Panels and popups are held through Ref, so an entry whose object is gone reads as null and the
// lookups skip it.
class UISystem : public SU_SingletonSystem<UISystem> {
public:
    std::vector<Ref<Panel>> panels;
    std::vector<Ref<Popup>> popups;
    // Position in panels; 0, the first panel, until a default registers, and shifted when an
    // earlier panel is removed.
    int defaultIndexPanel = 0;
    Ref<Panel> currentPanel;
    // The last entry is the front popup, and one popup can appear more than once.
    std::vector<int> popupContinueList;  // positions in popups, in order of showing
    Ref<Popup> currentPopup;
    float sessionTime = 0;
    bool uiInteractable = true;

    void InitSystem() override;
    // Cuts off the fraction: 59.9 gives 59.
    int GetSessionTime() const { return static_cast<int>(sessionTime); }

    // ---- static forms ----
    static void RegisterPanel(Panel* panel) { Run(&UISystem::_RegisterPanel, panel); }
    static void RegisterDefaultPanel(Panel* panel) { Run(&UISystem::_RegisterDefaultPanel, panel); }
    static void UnregisterPanel(Panel* panel) { Run(&UISystem::_UnregisterPanel, panel); }
    static void RegisterPopup(Popup* popup) { Run(&UISystem::_RegisterPopup, popup); }
    static void UnregisterPopup(Popup* popup) { Run(&UISystem::_UnregisterPopup, popup); }
    static void RegisterHelper(UIHelper* helper) { Run(&UISystem::_RegisterHelper, helper); }
    static void OpenDefaultPanel() { Run(&UISystem::_OpenDefaultPanel); }
    static void ForceOpenDefaultPanel() { Run(&UISystem::_ForceOpenDefaultPanel); }
    static void ClosePopup(Popup* popup) {
        // Called directly instead of through Run: &UISystem::_ClosePopup also names the template
        // overload, so Run could not deduce the parameter types from it.
        if (UISystem* s = Live()) s->_ClosePopup(popup);
    }
    // Forgets the stack without closing any popup; the popups stay registered.
    static void ClearPopupStack();
    static void PopupCloseCallback(Popup* popup) { Run(&UISystem::_PopupCloseCallback, popup); }
    static void TemporaryHidePanel(bool hide) { Run(&UISystem::_TemporaryHidePanel, hide); }
    static void EnableUIInteractive(bool enable) { Run(&UISystem::_EnableUIInteractive, enable); }
    static void OnUserPressPhysicButton() { Run(&UISystem::_OnUserPressPhysicButton); }

    template <class T>
    static T* GetHelper() {
        return Live() ? Live()->_GetHelper<T>() : nullptr;
    }
    template <class T>
    static T* GetPanel() {
        return Live() ? Live()->_GetPanel<T>() : nullptr;
    }
    template <class T>
    static T* GetPopup() {
        return Live() ? Live()->_GetPopup<T>() : nullptr;
    }
    template <class T>
    static T* OpenPanel() {
        return Live() ? Live()->_OpenPanel<T>() : nullptr;
    }
    template <class T>
    static T* ShowPopup() {
        return Live() ? Live()->_ShowPopup<T>() : nullptr;
    }
    template <class T>
    static void ClosePopup() {
        if (Live()) Live()->_ClosePopup<T>();
    }

    // ---- instance operations ----
    void _RegisterPanel(Panel* panel);
    void _RegisterDefaultPanel(Panel* panel);
    void _UnregisterPanel(Panel* panel);
    void _RegisterPopup(Popup* popup);
    void _UnregisterPopup(Popup* popup);
    void _RegisterHelper(UIHelper* helper);
    void _OpenDefaultPanel();
    void _ForceOpenDefaultPanel();
    void _ClosePopup(Popup* popup);
    void _PopupCloseCallback(Popup* popup);
    void _TemporaryHidePanel(bool hide);
    void _EnableUIInteractive(bool enable);
    void _OnUserPressPhysicButton();

    // Unlike panels, helpers match by dynamic_cast, so a base type finds a derived helper, and the
    // earliest registered match wins.
    template <class T>
    T* _GetHelper() {
        for (auto& h : helpers_)
            if (h.owner)
                if (T* t = dynamic_cast<T*>(h.helper)) return t;
        return nullptr;
    }
    template <class T>
    T* _GetPanel() {
        if (Panel* p = FindPanel(typeid(T))) return static_cast<T*>(p);
        LogMissingPanel(typeid(T));
        return nullptr;
    }
    template <class T>
    T* _GetPopup() {
        return static_cast<T*>(FindPopup(typeid(T)));
    }
    template <class T>
    T* _OpenPanel() {
        // When no T is registered, OpenFound passes the null on and the current panel stays open.
        return static_cast<T*>(OpenFound(FindPanel(typeid(T))));
    }
    template <class T>
    T* _ShowPopup() {
        return static_cast<T*>(ShowFound(FindPopup(typeid(T))));
    }
    template <class T>
    void _ClosePopup() {
        // Walks a copy, since closing a popup may lead to popups being unregistered and the vector
        // changing under the loop.
        auto copy = popups;
        for (auto& ref : copy) {
            Popup* p = ref.get();
            if (p && typeid(*p) == typeid(T) && p->isOpened()) p->ForceClose();
        }
    }

    // Reads for tests and tools.
    Popup* CurrentPopup() const { return currentPopup.get(); }
    Panel* CurrentPanel() const { return currentPanel.get(); }
    int PopupIndex(const Popup* popup) const;
    int PanelIndex(const Panel* panel) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct HelperEntry {
        UIHelper* helper;
        Ref<Component> owner;  // the helper's component; a destroyed helper is skipped
    };

    static UISystem* Live() { return Instance(); }
    // Two packs, because A comes from the method and B from the arguments: an lvalue Panel* makes
    // B a Panel*&, which would clash with Panel* in a single pack.
    template <class... A, class... B>
    static void Run(void (UISystem::*op)(A...), B&&... args) {
        if (UISystem* s = Live()) (s->*op)(std::forward<B>(args)...);
    }

    static void LogMissingPanel(const std::type_info& type);
    Panel* FindPanel(const std::type_info& type) const;
    Popup* FindPopup(const std::type_info& type) const;
    Panel* OpenFound(Panel* panel);
    Popup* ShowFound(Popup* popup);
    void SettleFront();

    std::vector<HelperEntry> helpers_;
    // Handle of the back key listener; 0 when none is registered.
    int backKeyListener_ = 0;
};
