#pragma once
// Places the active children in sibling order in a row, a column or a grid (rows of
// `columns`, left to right). Inactive children are skipped and leave no gap.
// Layouts are rebuilt every frame (LateUpdate) and before each draw and hit test.
#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

enum class LayoutKind { Row, Column, Grid };

struct LayoutPadding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    LayoutKind kind = LayoutKind::Column;
    LayoutPadding padding;
    float spacing = 0.0f;        // between items (grid: between columns)
    float lineSpacing = 0.0f;    // grid: between rows
    Vector2 cellSize{100, 100};  // grid: every child's size
    int columns = 0;             // grid: 0 fits as many as the width allows
    // Row: children take the height of the row; Column: the width of the column.
    bool controlCrossSize = true;
    // Resizes this rect along the main axis to hold its children (scroll contents).
    bool fitContent = false;

    void Rebuild();
    void LateUpdate() override { Rebuild(); }

    // Every enabled layout of an object active in the hierarchy, innermost first (so
    // fitted children size their parents), then in creation order.
    static void RebuildAll();
};
