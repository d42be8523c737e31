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

struct NetworkMsg {
    bool isSuccess = false;
    std::string error;

    virtual ~NetworkMsg() = default;

    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

using OnNetworkMsgCallback = std::function<void(const NetworkMsg&)>;
using OnPingCallback = std::function<void(bool)>;
