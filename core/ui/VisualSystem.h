#pragma once
// The singleton system that keeps the visual-effect dictionaries of the scene.
#include <typeinfo>
#include <vector>

#include "core/systems/SU_SingletonSystem.h"
#include "core/ui/BaseVisualDictionary.h"
#include "platform/scene/Ref.h"

class VisualSystem : public SU_SingletonSystem<VisualSystem> {
public:
    std::vector<Ref<BaseVisualDictionary>> visuals;

    static void RegisterVisualEffect(BaseVisualDictionary* dictionary);

    // The registered dictionary whose exact type is T, or none.
    template <class T>
    static T* GetVisualEffectDict() {
        VisualSystem* system = Instance();
        if (!system) return nullptr;
        for (auto& ref : system->visuals) {
            BaseVisualDictionary* d = ref.get();
            if (d && typeid(*d) == typeid(T)) return static_cast<T*>(d);
        }
        return nullptr;
    }
};
