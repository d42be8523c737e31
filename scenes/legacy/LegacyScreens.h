#pragma once
// Scene data of the first-generation screens the duel needs: the hub's way into the
// adventure and instance panels with their selection tabs, the duel popup with its
// fight view, and the result popup. Nothing in the current screens opens them.
struct ScreenRoots;

void BuildLegacyPanels(const ScreenRoots& roots);
// Draw order: the duel, then its result above it.
void BuildLegacyPopups(const ScreenRoots& roots);
