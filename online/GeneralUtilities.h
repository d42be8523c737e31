#pragma once
// The login gate of the online screens. It holds no state; one instance lives in the
// utility registry under GENERAL_UTILITIES.
#include "core/utils/IUtils.h"

class GeneralUtilities : public IUtils {
public:
    GeneralUtilities() = default;

    // Plugs the creator into the utility registry (idempotent).
    static void Register();
};
