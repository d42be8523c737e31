#pragma once
// The one-button layout of the shared dialog. Setters return the layout so calls chain.
#include <string>

#include "core/ui/OnAction.h"
#include "platform/scene/Component.h"

class PopupDialog;
class Text;

class PopupDialog_Confirmation : public Component {
public:
    PopupDialog* root = nullptr;
    Text* text_title = nullptr;
    Text* text_content = nullptr;
    Text* text_confirmButton = nullptr;
    OnAction<> callback;

    PopupDialog_Confirmation& SetTitle(const std::string& text);
    PopupDialog_Confirmation& SetContent(const std::string& text);
    PopupDialog_Confirmation& SetConfirmText(const std::string& text);
    // Runs after the dialog has closed, on confirm.
    PopupDialog_Confirmation& SetCallback(OnAction<> action);
    PopupDialog_Confirmation& Show();
    PopupDialog_Confirmation& SetRoot(PopupDialog* dialog);

    // Bound to the button: closes the dialog, then runs the callback.
    void OnClick_Confirm();
};
