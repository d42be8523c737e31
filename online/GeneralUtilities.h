#pragma once
// The login gate of the online screens. It holds no state; one instance lives in the
// utility registry under GENERAL_UTILITIES.
//
// An online screen calls the gate when it opens:
//
//     if (!GeneralUtilities::CheckAndAskUserLoginVexa(
//             [self](bool loggedIn) { if (loggedIn && self) self->Continue(); else ...; },
//             [self] { ... the player declined ... }))
//         return;  // the gate answers through one of the callbacks
//     Continue();
//
// With a token stored it returns true and calls neither callback. Otherwise it asks
// ("Login required!"); "Cancel" runs OnUserCancel; "Ok" opens the account popup, which
// calls OnUserLogin exactly once when it closes: true when a login succeeded there
// (a successful login closes it at once), false when the player closed it.
#include "core/ui/OnAction.h"
#include "core/utils/IUtils.h"

class GeneralUtilities : public IUtils {
public:
    GeneralUtilities() = default;

    // Plugs the creator into the utility registry (idempotent).
    static void Register();

    static bool CheckAndAskUserLoginVexa(OnAction<bool> OnUserLogin, OnAction<> OnUserCancel);
};
