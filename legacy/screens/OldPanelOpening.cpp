/*
 * Carries out the opening steps of the first-generation panels, together in Run or singly for a
 * panel that needs other work in between. A missing bar, analytics service or popup skips its own
 * step and leaves the others to run.
 */
#include "legacy/screens/OldPanelOpening.h"

#include "core/systems/ThirdPartySystem.h"
#include "core/ui/UISystem.h"
#include "legacy/screens/ShareContent_Old.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/hub/tutorial/PopupTutorial.h"

namespace OldPanelOpening {

void LogScreen(const std::string& screen) {
    if (screen.empty()) return;
    if (auto* analytics = ThirdPartySystem::Get<Analytics>()) analytics->LogScreen(screen);
}

void OpenTutorial(int tutorial) {
    if (auto* popup = UISystem::ShowPopup<PopupTutorial>()) popup->OpenTutorial(tutorial);
}

void Run(ShareContent_Old* bar, const std::string& title, const std::string& screen, int tutorial) {
    if (bar) bar->SetTitle(title);
    LogScreen(screen);
    OpenTutorial(tutorial);
}

}  // namespace OldPanelOpening
