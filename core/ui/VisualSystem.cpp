#include "core/ui/VisualSystem.h"

#include "platform/log/Log.h"

void VisualSystem::RegisterVisualEffect(BaseVisualDictionary* dictionary) {
    VisualSystem* system = Instance();
    if (!system || !dictionary) {
        Log::Warning("No visual system to register an effect dictionary with");
        return;
    }
    // Dictionaries of an old scene are gone after a restart.
    std::erase_if(system->visuals, [](const Ref<BaseVisualDictionary>& r) { return !r; });
    system->visuals.emplace_back(dictionary);
}
