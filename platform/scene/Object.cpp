/*
 * Screens the calls of the scene world's free functions: null and destroyed targets are dropped
 * here, delayed destroys are queued in World with a due time, and the others are carried out at
 * once.
 */
#include "platform/scene/Object.h"

#include <cmath>

#include "platform/scene/ConstructionScope.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

void Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->isDestroyed()) return;
    // A zero, negative, NaN or infinite delay falls through to immediate destruction. With 2.5 at
    // time 10, the entry falls due at 12.5.
    if (delaySeconds > 0 && std::isfinite(delaySeconds)) {
        World::Get().DestroyLater(object, nullptr, Time::timeAsDouble() + delaySeconds);
        return;
    }
    World::Get().DestroyObject(object);
}

void Destroy(Component* component, float delaySeconds) {
    if (!component || component->isDestroyed()) return;
    if (delaySeconds > 0 && std::isfinite(delaySeconds)) {
        World::Get().DestroyLater(nullptr, component, Time::timeAsDouble() + delaySeconds);
        return;
    }
    World::Get().DestroyComponent(component);
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent) {
    if (!tmpl) return nullptr;
    GameObject* made = nullptr;
    {
        // Reparenting happens inside the scope, so hooks see the final parent. With an outer scope
        // still open, they wait for that one to close.
        ConstructionScope scope;
        made = tmpl(parent);
        if (made && !made->isDestroyed() && parent && made->parent() != parent) made->SetParent(parent);
    }
    return made;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->isDestroyed()) return;
    object->root()->keepOnLoad_ = true;
}
