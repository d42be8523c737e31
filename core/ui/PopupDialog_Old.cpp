/*
 * Fills one of two button layouts on a single dialog and runs the stored action when a button is
 * pressed. The Show methods share the header, content and success slot, so a call replaces what
 * the previous one set there. They only fill the dialog in; opening it is a separate step.
 */
#include "core/ui/PopupDialog_Old.h"

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/ui/Text.h"

void PopupDialog_Old::ShowMessageDialog(const std::string& headerText, const std::string& contentText,
                                        const std::string& msgDialogContent, OnAction<> onConfirm) {
    ExtensionClass::SetActiveSelf(msgDialog, true);
    ExtensionClass::SetActiveSelf(optDialog, false);
    SetLabel(header, headerText);
    SetLabel(content, contentText);
    SetLabel(msgDialogBtnText, msgDialogContent.empty() ? msgDialogBtnTextDefault : msgDialogContent);
    // The one-button layout uses the success slot too, so onConfirm is run by OptDialog_OK.
    optDialogActionSuccess = std::move(onConfirm);
}

void PopupDialog_Old::ShowOptionDialog(const std::string& headerText, const std::string& contentText,
                                       const std::string& optDialogSuccessContent,
                                       const std::string& optDialogFailContent, OnAction<> onSuccess,
                                       OnAction<> onFail) {
    SetLabel(header, headerText);
    SetLabel(content, contentText);
    ExtensionClass::SetActiveSelf(msgDialog, false);
    ExtensionClass::SetActiveSelf(optDialog, true);
    SetLabel(optDialogBtnTextOk, optDialogSuccessContent);
    SetLabel(optDialogBtnTextCancel, optDialogFailContent);
    optDialogActionSuccess = std::move(onSuccess);
    optDialogActionFail = std::move(onFail);
}

// With no action stored, the press only closes the dialog.
void PopupDialog_Old::OptDialog_OK() {
    if (optDialogActionSuccess) {
        // Runs a copy, so the callable stays alive even if the action replaces the field.
        OnAction<> action = optDialogActionSuccess;
        action();
        optDialogActionSuccess = nullptr;
    }
    UISystem::ClosePopup(this);
}

void PopupDialog_Old::OptDialog_Cancel() {
    if (optDialogActionFail) {
        OnAction<> action = optDialogActionFail;
        action();
        optDialogActionFail = nullptr;
    }
    UISystem::ClosePopup(this);
}
