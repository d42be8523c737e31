#pragma once
// The JSON envelope of every game-server reply but the ping's: {"state": int,
// "msg": text}. state 1 is success and msg the payload (text, a decimal integer, or
// a JSON document sent as a string); any other state is a failure and msg the text
// shown to the player.
#include <optional>
#include <string>
#include <string_view>

#include "online/NetworkMsg.h"

namespace EMessageResponseEnum {
constexpr int FAILED = 0;
constexpr int SUCCESS = 1;
}  // namespace EMessageResponseEnum

struct EMessageWrapper {
    int state = EMessageResponseEnum::FAILED;
    std::string msg;

    // An object with an integer "state" and, when present, a text "msg"; unknown
    // members are ignored. Anything else gives no value and the reason in *error
    // (never the body itself: it may carry a token). Never throws.
    static std::optional<EMessageWrapper> Parse(std::string_view body, std::string* error = nullptr);
};

// What a request routine fills in: empty until a reply has been read.
struct EMessageResponse {
    std::optional<EMessageWrapper> wrapper;
    // What went wrong when the wrapper is the client's own failure envelope.
    NetworkFailure failure = NetworkFailure::None;
};
