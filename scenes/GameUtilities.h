#pragma once

// Plugs every shared utility's creator into the utility registry, and the classes
// above the core and the model into their hooks (the fight's skill and effect classes,
// player's managers, statistics record, server clock), before the game first uses them
// (core/PlugIns.h lists them all). Each owner's registration is idempotent.
void RegisterGameUtilities();

// The same for the developer and moderator tools, which talk to no server but the one
// they name: the game clock keeps local time and never asks the game server.
void RegisterToolUtilities();
