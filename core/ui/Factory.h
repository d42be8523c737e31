#pragma once
// Factory<T>: a pool of widgets copied from a template. GetInstance hands out the first
// free copy (after ResetInstance) or makes a new one; the pool never shrinks and never
// activates what it hands out: the caller shows it.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/ui/FactoryInstance.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

template <class T>
class Factory : public Component {
    static_assert(std::is_base_of_v<FactoryInstance, T>, "Factory<T> pools FactoryInstance types");

public:
    std::vector<Ref<T>> instances;  // every copy made, in creation order
    int preloadInstance = 0;
    Template templateObject;  // builds one widget
    Ref<GameObject> root;     // parent of new copies; optional

    virtual void Init() {
        instances.clear();
        for (int i = 0; i < preloadInstance; ++i) MakeInstance();
    }

    // Null only when the template makes nothing usable (logged).
    T* GetInstance() {
        for (auto& ref : instances) {
            T* instance = ref.get();
            if (instance && instance->isAvaiable()) {
                instance->ResetInstance();
                return instance;
            }
        }
        T* made = MakeInstance();
        if (made) made->ResetInstance();
        return made;
    }

    T* GetInstance(GameObject* parent) {
        T* instance = GetInstance();
        if (instance) instance->gameObject()->SetParent(parent);
        return instance;
    }

    void ClearAll() {
        for (auto& ref : instances) {
            T* instance = ref.get();
            if (instance && !instance->isAvaiable()) instance->Clear();
        }
    }

    int count() const { return static_cast<int>(instances.size()); }

protected:
    T* MakeInstance() {
        if (!templateObject) {
            Log::Error(std::string("Pool has no template: ") + typeid(T).name());
            return nullptr;
        }
        GameObject* copy = Instantiate(templateObject, root.get());
        T* instance = copy ? copy->GetComponent<T>() : nullptr;
        if (!instance) {
            Log::Error(std::string("Pool template makes no ") + typeid(T).name());
            if (copy) Destroy(copy);
            return nullptr;
        }
        instance->Init();
        instances.emplace_back(instance);
        return instance;
    }
};
