#pragma once
// Object functions of the scene world: destroy, instantiate from a template, keep across
// scene loads, and find live objects by component type.
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

// Destroys the object and its subtree: OnDisable of enabled components, their routines
// stopped, OnDestroy of awoken components, all at once; refs read null from then on and
// the memory goes at the end of the frame. With a delay, the same happens at the end of
// the first frame at which that much scaled time has passed. Null or destroyed: nothing.
void Destroy(GameObject* object, float delaySeconds = 0);
// Removes one component the same way (OnDisable, routines stopped, OnDestroy).
void Destroy(Component* component, float delaySeconds = 0);

// Builds a copy of the template under parent; Awake/OnEnable of its active components
// run before this returns. Null template: null.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

// Keeps the object's root (and so its whole tree) alive across Scenes::LoadScene.
void DontDestroyOnLoad(GameObject* object);

// First component that is a T on an object active in the hierarchy, objects in creation
// order, components in the order added.
template <class T>
T* FindObjectOfType() {
    for (GameObject* o : GameObject::All()) {
        if (!o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* o : GameObject::All()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

// As FindObjectOfType, but the component's run-time type must be exactly T.
template <class T>
T* FindObjectOfExactType() {
    for (GameObject* o : GameObject::All()) {
        if (!o->activeInHierarchy()) continue;
        for (Component* c : o->components()) {
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
        }
    }
    return nullptr;
}
