#pragma once
// What every first-generation panel does when it opens: the bar's title, the screen
// reported to analytics (skipped when empty) and its page of the tutorial.
#include <string>

class ShareContent_Old;

namespace OldPanelOpening {
void Run(ShareContent_Old* bar, const std::string& title, const std::string& screen, int tutorial);
void LogScreen(const std::string& screen);
void OpenTutorial(int tutorial);
}  // namespace OldPanelOpening
