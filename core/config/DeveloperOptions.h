#pragma once
// Developer-only features (the in-game log overlay, the developer tools) stay off in
// a player's build. They turn on when the app is started with the developer option
// (the app calls SetEnabled) or with KESTRIVON_DEVELOPER=1 in the environment.
class DeveloperOptions {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};
