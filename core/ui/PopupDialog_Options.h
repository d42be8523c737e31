#pragma once
// The two-button layout of the shared dialog. Setters return the layout so calls chain.
#include <string>

#include "core/ui/OnAction.h"
#include "platform/scene/Component.h"

class PopupDialog;
class Text;

class PopupDialog_Options : public Component {
public:
    PopupDialog* root = nullptr;
    Text* text_title = nullptr;
    Text* text_content = nullptr;
    Text* text_confirmButton = nullptr;
    Text* text_cancelButton = nullptr;
    OnAction<> callback_confirm;
    OnAction<> callback_cancel;

    PopupDialog_Options& SetTitle(const std::string& text);
    PopupDialog_Options& SetContent(const std::string& text);
    PopupDialog_Options& SetConfirmText(const std::string& text);
    PopupDialog_Options& SetCancelText(const std::string& text);
    PopupDialog_Options& SetConfirmCallback(OnAction<> action);
    PopupDialog_Options& SetCancelCallback(OnAction<> action);
    PopupDialog_Options& Show();
    PopupDialog_Options& SetRoot(PopupDialog* dialog);

    void OnClick_Confirm();
    void OnClick_Cancel();

    // The preset for a purchase the player cannot pay in gems; its confirm opens the
    // gem store (the `Routes::GemStore` route; without one, confirming logs that it is
    // not plugged in). The cancel callback is left as it is.
    void ShowNotEnoughGem(int needValue);
};
