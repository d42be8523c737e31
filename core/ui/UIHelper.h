#pragma once

// Marker of helper objects registered with the screen manager (UISystem::GetHelper).
class UIHelper {
public:
    virtual ~UIHelper() = default;
};
