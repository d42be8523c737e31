#pragma once
// The count or level label of a first-generation item cell. The rarity picture drawn
// over a cell has a frame 5 of its 64 pixels wide and a diamond mark in each corner
// that reaches 8 pixels in: the label sits inside the frame and clear of the marks,
// right-aligned at the bottom, and shrinks to fit ("9999", "+15", "Max").
#include "platform/ui/Geometry.h"

class GameObject;
class Text;

namespace LegacyCells {
Text* Caption(GameObject* cell, Vector2 cellSize, const char* name, int fontSize);
}  // namespace LegacyCells
