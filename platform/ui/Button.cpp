/*
 * Turns the click that EventSystem delivers on release into onClick.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(Vector2) { onClick.Invoke(); }
