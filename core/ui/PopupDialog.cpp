/*
 * Fills the shared dialog and handles its buttons. A caller picks a layout with
 * ShowConfirmationDialog or ShowOptionDialog, which drops the callbacks of the previous use, and
 * then chains setters on the returned layout. These calls switch only the layout objects; the
 * dialog's own object is activated by Popup::Show. A click closes the dialog first and runs the
 * action afterwards, so the action can open the next popup.
 */
#include "core/ui/PopupDialog.h"

#include "core/PlugIns.h"
#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"

namespace {

// The one confirm action of every "Not enough gems" dialog, made on first use.
const OnAction<>& NotEnoughGemAction() {
    static OnAction<> action = [] {
        Log::Info("Really?");
        Routes::Open<Routes::GemStore>();
    };
    return action;
}

}  // namespace

// ---- PopupDialog ----

void PopupDialog::OnPostInit() {
    // A layout closes the dialog through this pointer; without it a click would run the action and
    // leave the dialog open.
    if (confirm) confirm->SetRoot(this);
    if (options) options->SetRoot(this);
}

PopupDialog_Confirmation& PopupDialog::ShowConfirmationDialog() {
    ExtensionClass::SetActiveSelf(confirm->gameObject(), true);
    if (options) ExtensionClass::SetActiveSelf(options->gameObject(), false);
    // Only the callback is cleared: labels keep their last text, so set each one the new dialog
    // shows.
    confirm->callback = nullptr;
    return *confirm;
}

PopupDialog_Options& PopupDialog::ShowOptionDialog() {
    if (confirm) ExtensionClass::SetActiveSelf(confirm->gameObject(), false);
    ExtensionClass::SetActiveSelf(options->gameObject(), true);
    options->callback_confirm = nullptr;
    options->callback_cancel = nullptr;
    return *options;
}

// ---- PopupDialog_Confirmation ----

PopupDialog_Confirmation& PopupDialog_Confirmation::SetTitle(const std::string& text) {
    SetLabel(text_title, text);
    return *this;
}
PopupDialog_Confirmation& PopupDialog_Confirmation::SetContent(const std::string& text) {
    SetLabel(text_content, text);
    return *this;
}
PopupDialog_Confirmation& PopupDialog_Confirmation::SetConfirmText(const std::string& text) {
    SetLabel(text_confirmButton, text);
    return *this;
}
PopupDialog_Confirmation& PopupDialog_Confirmation::SetCallback(OnAction<> action) {
    callback = std::move(action);
    return *this;
}
PopupDialog_Confirmation& PopupDialog_Confirmation::Show() {
    // Clears the callback and shows nothing, so in a chain it has to come before SetCallback.
    callback = nullptr;
    return *this;
}
PopupDialog_Confirmation& PopupDialog_Confirmation::SetRoot(PopupDialog* dialog) {
    root = dialog;
    return *this;
}

void PopupDialog_Confirmation::OnClick_Confirm() {
    // Take the callback first: it may show the dialog again and set a new one.
    OnAction<> action = callback;
    if (root) root->ForceClose();
    if (action) action();
}

// ---- PopupDialog_Options ----

PopupDialog_Options& PopupDialog_Options::SetTitle(const std::string& text) {
    SetLabel(text_title, text);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetContent(const std::string& text) {
    SetLabel(text_content, text);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetConfirmText(const std::string& text) {
    SetLabel(text_confirmButton, text);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetCancelText(const std::string& text) {
    SetLabel(text_cancelButton, text);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetConfirmCallback(OnAction<> action) {
    callback_confirm = std::move(action);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetCancelCallback(OnAction<> action) {
    callback_cancel = std::move(action);
    return *this;
}
PopupDialog_Options& PopupDialog_Options::Show() {
    // As in the one-button layout, call this before setting the callbacks.
    callback_confirm = nullptr;
    callback_cancel = nullptr;
    return *this;
}
PopupDialog_Options& PopupDialog_Options::SetRoot(PopupDialog* dialog) {
    root = dialog;
    return *this;
}

void PopupDialog_Options::OnClick_Confirm() {
    // The copy also keeps the running action alive when it reuses the dialog, because
    // ShowOptionDialog empties the stored callback.
    OnAction<> action = callback_confirm;
    if (root) root->ForceClose();
    if (action) action();
    Log::Info("Close confirm?");
}

void PopupDialog_Options::OnClick_Cancel() {
    // With no cancel callback the button just closes the dialog.
    OnAction<> action = callback_cancel;
    if (root) root->ForceClose();
    if (action) action();
}

// Sets the texts and the confirm action but leaves the cancel callback alone, so call it on the
// layout ShowOptionDialog has just returned. The number goes into the text unchanged: 25 reads
// "You only need 25 more gems", with the 25 coloured.
void PopupDialog_Options::ShowNotEnoughGem(int needValue) {
    SetTitle("Not enough gems");
    SetContent(Str::Format(
        "You only need <#00FFFF>{0}</color> more gems to complete this action! Do you want to get more?", needValue));
    SetConfirmText("Ok");
    SetCancelText("Later");
    Log::Info("Set confirm yaya");
    SetConfirmCallback(NotEnoughGemAction());
}
