#pragma once
// The reply record of a game-server call, handed once to the caller's callback.
// Operations with a payload hand a subclass (NetworkMsg_GetServerTime, ...); a call
// refused for want of a login token hands the plain record, so callers test
// isSuccess before they read the payload:
//
//     [](const NetworkMsg& msg) {
//         auto* reply = msg.As<NetworkMsg_GetServerTime>();
//         if (msg.isSuccess && reply) Use(reply->time);
//     }
//
// The callback runs even when the screen that started the call is gone (a restart);
// screens hold their objects through Ref<T> and do nothing when it reads null.
#include <functional>
#include <string>

// Why a call failed, for screens that tell the player what happened; `error` keeps the
// text the callers have always compared.
enum class NetworkFailure {
    None,          // success
    Refused,       // the server answered with a refusal (its text in error)
    NoConnection,  // no server reached
    TimedOut,      // no whole reply in time
    HttpError,     // an HTTP error status
    Unreadable,    // a reply that is not what the call reads
};

struct NetworkMsg {
    bool isSuccess = false;
    std::string error;
    NetworkFailure failure = NetworkFailure::None;

    virtual ~NetworkMsg() = default;

    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

using OnNetworkMsgCallback = std::function<void(const NetworkMsg&)>;
using OnPingCallback = std::function<void(bool)>;
