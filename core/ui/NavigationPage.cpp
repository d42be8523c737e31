/*
 * Keeps the current page between 1 and maxPage and mirrors it in the buttons and the label.
 */
#include "core/ui/NavigationPage.h"

#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void NavigationPage::Awake() {
    if (button_previous) button_previous->onClick.AddListener([this] { OnClick_PreviousPage(); });
    if (button_next) button_next->onClick.AddListener([this] { OnClick_NextPage(); });
    Refresh();
}

// Returns to page 1 without running the action, so the caller updates its list itself. Zero or
// less counts as one page.
void NavigationPage::SetMaximumPage(int maximum) {
    currentPage = 1;
    maxPage = maximum <= 0 ? 1 : maximum;
    Refresh();
}

void NavigationPage::SetToDefault() {
    currentPage = 1;
    // Runs even if page 1 was already current, and before Refresh, so the label shows a maximum
    // the action may have set.
    Notify();
    Refresh();
}

void NavigationPage::OnClick_PreviousPage() {
    if (currentPage < 2) return;
    --currentPage;
    Refresh();
    Notify();
}

void NavigationPage::OnClick_NextPage() {
    if (currentPage >= maxPage) return;
    ++currentPage;
    Refresh();
    Notify();
}

void NavigationPage::Refresh() {
    if (button_previous) button_previous->SetInteractable(currentPage > 1);
    if (button_next) button_next->SetInteractable(currentPage < maxPage);
    // Page 3 of 12 reads "03/12".
    if (text_page) text_page->SetText(Str::Format("{0:D2}/{1:D2}", currentPage, maxPage));
}

void NavigationPage::Notify() {
    if (onNavigateNumbChanged) onNavigateNumbChanged();
}
