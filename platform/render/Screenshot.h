#pragma once
// Renders the current UI frame to a PNG file without any display, with SDL's software
// renderer onto a memory surface. The size defaults to the window's size.
#include <string>

class Screenshot {
public:
    static constexpr int kDefaultWidth = 405;
    static constexpr int kDefaultHeight = 720;

    static bool Save(const std::string& path, int width = kDefaultWidth, int height = kDefaultHeight,
                     std::string* error = nullptr);
};
