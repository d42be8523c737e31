#include "online/GeneralUtilities.h"

#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"

void GeneralUtilities::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<GeneralUtilities>(UtilsId::GENERAL_UTILITIES);
}
