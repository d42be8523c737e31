#pragma once
// What a component is to the UI walk and the draw list: a handful of is-a tests,
// worked out once per run-time type instead of once per component and frame.
class Component;

struct UIRoles {
    bool rectTransform = false;
    bool selectable = false;
    bool canvasGroup = false;
    bool clipsChildren = false;  // a RectMask or a ScrollRect
    bool image = false;
    bool text = false;
};

const UIRoles& UIRolesOf(const Component* component);
