#pragma once
// The developer tools that open their own scenes (kestrivon --tool NAME).
#include <functional>
#include <string>

namespace ToolScenes {

// The scene registration of the named tool; empty for an unknown name.
std::function<void()> Find(const std::string& name);
// The known names, comma-separated, for messages.
std::string Names();

}  // namespace ToolScenes
