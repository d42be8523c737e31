#pragma once
// A template is a builder that makes a fresh, fully wired object tree under the given
// parent (may be null) and returns its root. Instantiate(template, parent) calls it
// and runs Awake/OnEnable of the new tree only once the builder has returned.
#include <functional>

class GameObject;

using Template = std::function<GameObject*(GameObject* parent)>;
