#pragma once
// Shared look of the main scene's screens.
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

class Button;
class GameObject;
class Text;

namespace MainStyle {
inline const Color kScreen = Color::Rgb8(22, 26, 40);
inline const Color kPanel = Color::Rgb8(36, 42, 62);
inline const Color kButton = Color::Rgb8(70, 90, 140);
inline const Color kAccent = Color::Rgb8(60, 130, 80);
inline const Color kDim = Color{0.0f, 0.0f, 0.0f, 0.7f};
inline const Color kMuted = Color::Rgb8(170, 180, 205);

Text* LabelOf(Button* button);
// A full-screen object, inactive, with an opaque background.
GameObject* ScreenFrame(const std::string& name, GameObject* parent);
// A full-screen popup object, inactive, with a dimmed backdrop that takes the clicks.
GameObject* PopupFrame(const std::string& name, GameObject* parent);
}  // namespace MainStyle
