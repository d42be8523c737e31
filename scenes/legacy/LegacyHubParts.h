/*
 * Creates a labelled button under a parent and hooks one action to its click, returning it so the
 * caller can change it further.
 */
#pragma once
// What the first-generation hub's panels and popups are built from alike.
#include <functional>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"

namespace LegacyHubParts {

using Action = std::function<void()>;

inline Button* AddButton(GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                         Action action, Color color = MainStyle::kButton) {
    Button* b = UIFactory::CreateButton(name, parent, rect, label, "", color);
    // The action arrives by value, so its captures can be moved on here.
    b->onClick.AddListener(std::move(action));
    return b;
}

}  // namespace LegacyHubParts
