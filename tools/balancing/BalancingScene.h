#pragma once
// The balancing editor's own scenes (kestrivon --tool balancing): scene 0 loads the
// data and starts the systems as the game's start-up does, scene 1 holds the editor
// panel, its popups and the combat manager the simulator fights on.
class GameObject;

void RegisterBalancingScenes();
// Builds the editor into the current scene under a new canvas (scene 1's content).
void BuildBalancingEditor();
