/*
 * Fills the shared popup with a notice or a question and hands the caller's action to its button.
 */
#include "online/cloud/CloudDialogs.h"

#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "platform/log/Log.h"

namespace CloudDialogs {

void Message(const std::string& title, const std::string& content, OnAction<> onOk) {
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    // The popup may come without its confirm part, so both are tested before use.
    if (!dialog || !dialog->confirm) {
        Log::Warning("No dialog to show \"" + title + "\": " + content);
        return;
    }
    // The content is passed on unchanged, colour tags included.
    dialog->ShowConfirmationDialog().SetTitle(title).SetContent(content).SetConfirmText("Ok").SetCallback(
        std::move(onOk));
}

void Ask(const std::string& title, const std::string& content, OnAction<> onYes) {
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) {
        // onYes is dropped without running, so a caller must not rely on it for cleanup.
        Log::Warning("No dialog to ask \"" + title + "\"");
        return;
    }
    dialog->ShowOptionDialog()
        .SetTitle(title)
        .SetContent(content)
        .SetConfirmText("Yes")
        .SetConfirmCallback(std::move(onYes))
        .SetCancelText("No")
        .SetCancelCallback(nullptr);
}

}  // namespace CloudDialogs
