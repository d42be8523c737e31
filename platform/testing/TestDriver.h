#pragma once
// Drives the game as a player would, for end-to-end tests and scripted runs.
//
// Widgets are named by path from the roots ("Root/Panel/Button", inactive objects
// included) or by the plain text a label shows ("Tap to continue...", shown labels
// only). Every press goes through the same hit test as the mouse: a click is refused
// (false, nothing happens) when the widget is hidden, covered by something else at
// its centre, not interactable, or UI input is off.
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

class GameObject;

class TestDriver {
public:
    // Runs the frame loop for that much game time in frames of `step` seconds.
    static void Advance(float seconds, float step = 1.0f / 32.0f);
    static void Frame(float step = 1.0f / 32.0f);  // one frame

    static GameObject* Find(const std::string& path);
    // The first shown label (draw order) whose plain text is exactly `text`.
    static GameObject* FindByText(const std::string& text);
    // A path when one exists, else a shown label's text.
    static GameObject* Resolve(const std::string& pathOrText);

    // Presses the widget at its centre.
    static bool Click(const std::string& pathOrText);
    static bool Click(GameObject* widget);
    // A press anywhere (the canvas centre) or at a canvas point.
    static bool Tap();
    static bool Tap(Vector2 point);
    // Selects the input field by a click, replaces its text by typing `text` (filtered
    // as a player's typing is) and ends the edit. False when the click is refused.
    static bool Type(const std::string& pathOrText, const std::string& text);
    static bool Back();
    // Turns the mouse wheel over the widget (at its centre): the scroll view there moves
    // by dy canvas units, positive towards the end. False when refused, as a click is.
    static bool Scroll(const std::string& pathOrText, float dy);

    // Reads of what is shown (false / empty / 0 when the widget does not exist).
    static bool IsShown(const std::string& pathOrText);
    static std::string TextOf(const std::string& pathOrText);  // plain text of its label
    static float FillOf(const std::string& pathOrText);
    // The widget (or the control it belongs to) is shown and interactable; the input
    // switch is read apart, through EventSystem::IsEnabled.
    static bool IsInteractable(const std::string& pathOrText);
    // How it is drawn: greyed and faded as a control that cannot be pressed (it, or a
    // control it belongs to, is not interactable). False when hidden.
    static bool LooksDisabled(const std::string& pathOrText);
    // Its rect on the canvas; empty when hidden.
    static Rect RectOf(const std::string& pathOrText);
    // The box its label's text covers as drawn, and the font size it is drawn at (a
    // best-fit label shrinks to fit); an empty box and 0 when hidden or no label.
    static Rect TextBoxOf(const std::string& pathOrText);
    static int FontSizeOf(const std::string& pathOrText);
    // The caret an input field draws while it takes typing (its rect on the canvas, after
    // the end of its text), and whether it draws its focus frame; an empty rect and false
    // while it has no focus.
    static Rect CaretOf(const std::string& field);
    static bool ShowsFocusFrame(const std::string& field);
    // Plain texts of every shown, non-empty label, in draw order.
    static std::vector<std::string> VisibleTexts();

    // Why the last Click/Tap/Type failed ("hidden", "covered by X", ...).
    static const std::string& LastError();
};
