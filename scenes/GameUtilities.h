#pragma once

// Plugs every shared utility's creator into the utility registry, before the game
// first uses it. Each owner's registration is idempotent.
void RegisterGameUtilities();
