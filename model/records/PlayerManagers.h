#pragma once
// Plugs the player's managers into the manager registry: the user manager, then the
// inventory manager (the order of every load and save). Safe to call any number of
// times; call it before the first registry is made.
namespace PlayerManagers {
void Register();
}
