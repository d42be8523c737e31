#pragma once

// Plugs every shared utility's creator into the utility registry, and the classes
// above the core into the core's hooks (player's managers, statistics record, server
// clock), before the game first uses them. Each owner's registration is idempotent.
void RegisterGameUtilities();
