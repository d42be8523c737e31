#pragma once
// The developer tools that `kestrivon --tool NAME` opens: each registers its own scene
// as scene 0 in place of the game's.
#include <functional>
#include <string>
#include <vector>

namespace ToolScenes {

// The scene registration of a tool; empty for an unknown name.
std::function<void()> Find(const std::string& name);
std::vector<std::string> Names();

}  // namespace ToolScenes
