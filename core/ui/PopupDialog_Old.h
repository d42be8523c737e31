#pragma once
// The dialog of the first-generation screens: a one-button and a two-button layout on
// plain labels. Unlike PopupDialog it runs its action first and closes afterwards.
#include <string>

#include "core/ui/OnAction.h"
#include "core/ui/Popup.h"

class GameObject;
class Text;

class PopupDialog_Old : public Popup {
public:
    Text* header = nullptr;
    Text* content = nullptr;
    GameObject* msgDialog = nullptr;
    Text* msgDialogBtnText = nullptr;
    std::string msgDialogBtnTextDefault = "OK";
    GameObject* optDialog = nullptr;
    Text* optDialogBtnTextOk = nullptr;
    Text* optDialogBtnTextCancel = nullptr;
    OnAction<> optDialogActionSuccess;
    OnAction<> optDialogActionFail;

    // An empty button text shows msgDialogBtnTextDefault.
    void ShowMessageDialog(const std::string& headerText, const std::string& contentText,
                           const std::string& msgDialogContent = "", OnAction<> onConfirm = nullptr);
    void ShowOptionDialog(const std::string& headerText, const std::string& contentText,
                          const std::string& optDialogSuccessContent, const std::string& optDialogFailContent,
                          OnAction<> onSuccess, OnAction<> onFail);

    void OptDialog_OK();
    void OptDialog_Cancel();
};
