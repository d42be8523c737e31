/*
 * Opens the shared popup and fills it in through chained setters. Each function goes through one
 * lookup that yields null when the dialog or either of its two layouts is absent, and then does
 * nothing more.
 */
#include "screens/adventure/EconomyDialogs.h"

#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"

namespace {
PopupDialog* Dialog() {
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    // Both layouts are checked here, so callers can use either one without a test of their own.
    if (!dialog || !dialog->confirm || !dialog->options) {
        Log::Error("The shared dialog is missing");
        return nullptr;
    }
    return dialog;
}
}  // namespace

void EconomyDialogs::Message(const std::string& title, const std::string& content, const std::string& button) {
    if (PopupDialog* dialog = Dialog())
        dialog->ShowConfirmationDialog().SetTitle(title).SetContent(content).SetConfirmText(button);
}

void EconomyDialogs::Ask(const std::string& title, const std::string& content, const std::string& confirm,
                         const std::string& cancel, OnAction<> onConfirm) {
    // The action is handed over only when a dialog exists; otherwise it is dropped without being
    // run.
    if (PopupDialog* dialog = Dialog())
        dialog->ShowOptionDialog()
            .SetTitle(title)
            .SetContent(content)
            .SetConfirmText(confirm)
            .SetCancelText(cancel)
            .SetConfirmCallback(std::move(onConfirm));
}

void EconomyDialogs::NotEnoughGems(int missing) {
    if (PopupDialog* dialog = Dialog()) dialog->ShowOptionDialog().ShowNotEnoughGem(missing);
}
