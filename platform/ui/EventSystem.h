#pragma once
// The engine-wide UI input dispatcher. One switch gates every click, tap, typing and
// the back key; it is process state (not a scene object), so it survives scene loads.
// Mouse input of the window and the test driver both come in here.
#include <string>

#include "platform/ui/Geometry.h"

class GameObject;
class InputField;
class PointerHandler;

struct RaycastResult {
    GameObject* target = nullptr;       // topmost raycast target at the point
    PointerHandler* handler = nullptr;  // nearest handler on it or above it
    GameObject* handlerObject = nullptr;
};

class EventSystem {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // The topmost object at a canvas point that catches input, and who takes it.
    // Input being off does not change what is hit.
    static RaycastResult Raycast(Vector2 point);

    // Pointer input at a canvas point. False when input is off or nothing that takes
    // input (interactable) is there. A click is a press and a release on one handler.
    static bool PointerDown(Vector2 point);
    static bool PointerUp(Vector2 point);
    static bool Click(Vector2 point);
    // The mouse wheel at a canvas point: the topmost scroll view there moves by dy canvas
    // units (positive shows what lies further down). False when input is off or no scroll
    // view is there.
    static bool Scroll(Vector2 point, float dy);
    // How many presses have gone down on something that takes input since start; a
    // widget can tell from it that the player has done something since it looked.
    static long long PressCount();

    // The input field that takes typing (null when none).
    static InputField* Selected();
    static void Select(InputField* field);  // ends the edit of the previous one
    static bool TypeText(const std::string& utf8);
    static bool Backspace();
    static bool Submit();  // ends the edit of the selected field and deselects it
};
