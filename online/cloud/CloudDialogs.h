#pragma once
// The shared dialog as the account popup uses it. Without a dialog in the scene the
// text goes to the log instead, and a question counts as declined.
#include <string>

#include "core/ui/OnAction.h"

namespace CloudDialogs {

// One button, "Ok"; onOk runs after the dialog has closed.
void Message(const std::string& title, const std::string& content, OnAction<> onOk = nullptr);
// Two buttons, "Yes" and "No"; "No" only closes the dialog.
void Ask(const std::string& title, const std::string& content, OnAction<> onYes);

}  // namespace CloudDialogs
