#pragma once
// Places the active children in sibling order in a row, a column or a grid (rows of
// `columns`, left to right). Inactive children are skipped and leave no gap.
// Layouts are brought up to date every frame (LateUpdate) and before each draw and hit
// test; a group whose inputs did not change since its last rebuild is left as it is.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"

enum class LayoutKind { Row, Column, Grid };

struct LayoutPadding {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

class LayoutInputs;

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

    // Places the children now.
    void Rebuild();
    // Places them only when something the placement reads changed since the last time.
    void RebuildIfChanged();
    void LateUpdate() override { RebuildIfChanged(); }
    // How many times this group has placed its children (for tests and benchmarks).
    std::uint64_t rebuilds() const { return rebuilds_; }

    // Every enabled layout of an object active in the hierarchy, innermost first (so
    // fitted children size their parents), then in creation order; unchanged ones are
    // skipped unless `force`.
    static void RebuildAll(bool force = false);

private:
    void PlaceChildren();

    std::unique_ptr<LayoutInputs> inputs_;
    std::uint64_t rebuilds_ = 0;
};
