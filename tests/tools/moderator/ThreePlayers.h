#pragma once
// Three arena players of level 12 for the moderator tool: Hero1 and Hero3 are clean,
// Hero2 has a class the data do not know (9), so a scan bans uid 2.
#include <string>

#include "server/GameServerProcess.h"

inline void SeedThreePlayers(GameServerProcess& server) {
    for (int uid = 1; uid <= 3; ++uid) {
        server.SeedAccount("player0" + std::to_string(uid), "pass-word");
        server.Hook("seed_arena", {{"uid", std::to_string(uid)},
                                   {"name", "Hero" + std::to_string(uid)},
                                   {"lvl", "12"},
                                   {"hclass", uid == 2 ? "9" : "1"},
                                   {"data", "||||||||#101,2;101;0;0;0#5,5,5,5,0"}});
    }
}
