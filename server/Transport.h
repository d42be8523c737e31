#pragma once
// Rules of the transport, kept before a request reaches the routes: the size limit,
// and how a request refused for its method or its own shape is answered.
#include <string>

#include "Reply.h"
#include "online/ServerMessageLimit.h"
#include "online/ServerRoutes.h"

namespace Transport {

inline constexpr std::size_t kMaxBodyBytes = kServerMessageMaxBytes;
static_assert(kMaxBodyBytes == 16u * 1024u * 1024u, "the refusal texts name the limit");

inline constexpr const char* kPostOnly = "This call takes POST only";
inline constexpr const char* kTooLarge = "Request too large: the limit is 16 MiB";
inline constexpr const char* kIncomplete = "Request body incomplete: the connection closed before its end";
inline constexpr const char* kTooSlow = "Request body too slow: it did not arrive in time";
inline constexpr const char* kUnreadable =
    "Unreadable request body: a form (application/x-www-form-urlencoded) is expected";

// A path as sent, its %XX escapes decoded ("+" stays itself, unlike in a form).
std::string DecodePath(const std::string& path);

// A form body, or no declared type at all (an empty POST).
bool IsFormType(const std::string& contentType);

// A request refused for its method, size or body, in the refusal shape of its route's
// host: the game server's envelope (test hooks too, which have no row), the
// first-generation {"rs": 1009}, else (moderator API, news) the HTTP status with the
// text, as those carry no envelope.
Reply Refusal(const ServerRoutes::Row* row, const std::string& text, int httpStatus);

}  // namespace Transport
