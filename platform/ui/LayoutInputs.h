#pragma once
// What a layout group's placement reads, as it was right after the group's last rebuild:
// its settings, its own rect and its parent's size, and its children with their rects.
// A rebuild on unchanged inputs writes back exactly what is there already, so a group
// whose inputs still match may skip it.
#include <cstdint>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutGroup.h"

class GameObject;
class RectTransform;

class LayoutInputs {
public:
    void Record(const LayoutGroup& group);
    bool Match(const LayoutGroup& group) const;

private:
    struct Settings {
        LayoutKind kind;
        LayoutPadding padding;
        float spacing, lineSpacing;
        Vector2 cellSize;
        int columns;
        bool controlCrossSize, fitContent;
        bool operator==(const Settings&) const = default;
    };
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Placement&) const = default;
    };
    // A child is known by its address, its creation order (never reused) and its
    // components' version: while all three hold, the kept rect pointer is its own.
    struct Child {
        GameObject* object;
        std::uint64_t order;
        std::uint32_t components;
        bool active;
        RectTransform* rect;
        Placement placement;
    };

    static Settings SettingsOf(const LayoutGroup& group);
    static Placement PlacementOf(const RectTransform& rect);

    bool recorded_ = false;
    std::uint32_t components_ = 0;
    Settings settings_{};
    RectTransform* self_ = nullptr;
    Placement selfPlacement_{};
    Vector2 parentSize_{};
    std::vector<Child> children_;
};
