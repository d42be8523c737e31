#pragma once
// The largest request body and reply the game server and the game exchange. The
// server refuses a larger body (and a cloud save whose download would be larger);
// the game refuses a larger reply. A cloud save of 50,000 items fits.
#include <cstddef>

inline constexpr std::size_t kServerMessageMaxBytes = 16u * 1024u * 1024u;
