#pragma once
// The moderator tool's own scene (`kestrivon --tool moderator`): the fields and buttons
// of GM_Editor and a panel that shows the platform log, where its results go.

// Registers the scene as scene 0.
void RegisterModeratorScene();
