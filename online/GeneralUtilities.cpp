/*
 * Decides whether an online screen may go on at once, and otherwise leads the player through a
 * login dialog to the account popup. False does not mean the player declined: the dialog is
 * usually still open then, and the outcome arrives through a callback.
 */
#include "online/GeneralUtilities.h"

#include <utility>

#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "online/VexaManager.h"
#include "online/cloud/PopupCloud.h"
#include "platform/log/Log.h"

void GeneralUtilities::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<GeneralUtilities>(UtilsId::GENERAL_UTILITIES);
}

bool GeneralUtilities::CheckAndAskUserLoginVexa(OnAction<bool> OnUserLogin, OnAction<> OnUserCancel) {
    if (VexaManager::Instance().IsTokenLoaded()) return true;
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog || !dialog->options) {
        // No way to ask here: the screen hears that no login happened.
        Log::Warning("A login is required, but no dialog can ask for it");
        // This runs before the gate returns, so a caller must be ready for OnUserCancel inside its
        // own call.
        if (OnUserCancel) OnUserCancel();
        return false;
    }
    dialog->ShowOptionDialog()
        .SetTitle("Login required!")
        .SetContent(
            "This is one of our online features that requires you to login. Do you want to login or create a new "
            "account? ")
        .SetConfirmText("Ok")
        .SetConfirmCallback([OnUserLogin = std::move(OnUserLogin)] {
            // By now the gate may have returned, which is why the lambda owns OnUserLogin instead
            // of referring to the parameter.
            auto* cloud = UISystem::ShowPopup<PopupCloud>();
            if (!cloud) {
                Log::Warning("No account popup to log in with");
                if (OnUserLogin) OnUserLogin(false);
                return;
            }
            cloud->SetLoginCallback(OnUserLogin);
        })
        .SetCancelText("Cancel")
        .SetCancelCallback(std::move(OnUserCancel));
    return false;
}
