#pragma once
// The shared dialog as the economy screens use it: a one-button message, or a
// two-button question whose confirm runs an action. Nothing shows (a log line) when
// the scene has no dialog.
#include <string>

#include "core/ui/OnAction.h"

class PopupDialog_Options;

namespace EconomyDialogs {
void Message(const std::string& title, const std::string& content, const std::string& button = "Ok");
void Ask(const std::string& title, const std::string& content, const std::string& confirm, const std::string& cancel,
         OnAction<> onConfirm);
// The "Not enough gems" preset for the missing amount; its confirm opens the gem store.
void NotEnoughGems(int missing);
}  // namespace EconomyDialogs
