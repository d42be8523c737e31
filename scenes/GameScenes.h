#pragma once

// Registers the builders of scene 0 (start-up, restart target) and scene 1 (main).
void RegisterGameScenes();

namespace GameScenes {
inline constexpr int kStartupScene = 0;
inline constexpr int kMainScene = 1;
}  // namespace GameScenes
