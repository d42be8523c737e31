#pragma once
// The previous/next page control of a paged list: "01/03" between two buttons, each
// pressable only when there is a page in its direction. The action runs after each
// page change.
#include "core/ui/OnAction.h"
#include "platform/scene/Component.h"

class Button;
class Text;

class NavigationPage : public Component {
public:
    Button* button_previous = nullptr;
    Button* button_next = nullptr;
    Text* text_page = nullptr;
    int currentPage = 1;
    int maxPage = 1;
    OnAction<> onNavigateNumbChanged;

    int CurrentPage() const { return currentPage; }
    void SetMaximumPage(int maximum);
    void SetToDefault();
    void SetAction(OnAction<> action) { onNavigateNumbChanged = std::move(action); }
    void OnClick_PreviousPage();
    void OnClick_NextPage();

protected:
    // Binds the two buttons to the page changes.
    void Awake() override;

private:
    void Refresh();
    void Notify();
};
