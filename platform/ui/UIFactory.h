#pragma once
// Builders for the common widgets, so scene code stays short. Rects are top-left
// anchored (x, y, width, height) in the parent's units; use RectTransform to anchor
// otherwise.
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

class GameObject;
class Image;
class Button;
class Toggle;
class InputField;
class ScrollRect;
class LayoutGroup;

namespace UIFactory {

// A root that fills the canvas (Canvas + RectTransform).
GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
// An object that fills its parent.
GameObject* CreateObject(const std::string& name, GameObject* parent);
// An object at a rect of its parent.
GameObject* CreateObject(const std::string& name, GameObject* parent, Rect rect);

Image* CreateImage(const std::string& name, GameObject* parent, Rect rect, const std::string& sprite = "",
                   Color color = Color::White());
// A full-parent image, e.g. a screen's background (it swallows clicks under it).
Image* CreateBackground(const std::string& name, GameObject* parent, Color color, const std::string& sprite = "");
Text* CreateLabel(const std::string& name, GameObject* parent, Rect rect, const std::string& text, int fontSize = 28,
                  TextAlign align = TextAlign::MiddleCenter, Color color = Color::White());
// A button with an image and a child label named "Text".
Button* CreateButton(const std::string& name, GameObject* parent, Rect rect, const std::string& label,
                     const std::string& sprite = "", Color color = Color::Rgb8(70, 90, 140));
// A toggle with a box image and a check mark child "Checkmark".
Toggle* CreateToggle(const std::string& name, GameObject* parent, Rect rect, bool isOn = false);
// An input field with a child label "Text" and a placeholder "Placeholder".
InputField* CreateInputField(const std::string& name, GameObject* parent, Rect rect,
                             const std::string& placeholder = "");
// A vertical scroll view whose content ("Content") is a fitted column layout.
ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Rect rect);

}  // namespace UIFactory
