/*
 * Holds a single callback, replaced by each SetInfoOnlyOpener and called by ShowItemInfoOnly, and
 * drops it on an engine reset.
 */
#include "screens/hub/items/ItemInspection.h"

#include "platform/EngineHooks.h"
#include "platform/log/Log.h"

namespace {
std::function<void(const Item*)>& Opener() {
    static std::function<void(const Item*)> opener;
    static bool hooked = false;
    if (!hooked) {
        // The hook clears this flag along with the opener, so the first use after a reset adds the
        // hook again.
        hooked = true;
        EngineHooks::AddResetHook([] {
            opener = nullptr;
            hooked = false;
        });
    }
    return opener;
}
}  // namespace

void ItemInspection::SetInfoOnlyOpener(std::function<void(const Item*)> opener) { Opener() = std::move(opener); }

void ItemInspection::ShowItemInfoOnly(const Item* item) {
    if (!item) return;
    if (Opener()) Opener()(item);
    else Log::Info("No item inspector to show the item");
}
