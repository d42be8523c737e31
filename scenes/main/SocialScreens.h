#pragma once
// Scene data of the social screens: the stats ranking, the server-reward popup, the
// world chat and the inbox.
struct ScreenRoots;

void BuildSocialScreens(const ScreenRoots& roots);
