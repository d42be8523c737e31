#pragma once
// Points the game clock (UtilsTimer) at the game server's time. Call once at start.
namespace GameServerTime {
void Register();
}
