/*
 * Places a cell's label by scaling the picture's 64 pixel grid to the cell.
 */
#include "scenes/legacy/LegacyCellCaption.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

Text* LegacyCells::Caption(GameObject* cell, Vector2 size, const char* name, int fontSize) {
    // Nine of 64 pixels, rounded up: one more than the marks reach. A 120 wide cell gives 16.875,
    // so 17 on both sides and a label 86 wide.
    const float side = std::ceil(size.x * 9.0f / 64.0f);
    const float frame = std::ceil(size.y * 6.0f / 64.0f);
    // Font size plus 8, but at most a third of the cell.
    const float height = std::min(static_cast<float>(fontSize) + 8.0f, size.y / 3.0f);
    Text* label = UIFactory::CreateLabel(name, cell, {side, size.y - frame - height, size.x - 2 * side, height}, "",
                                         fontSize, TextAlign::MiddleRight);
    label->bestFit = true;
    label->minFontSize = 14;
    return label;
}
