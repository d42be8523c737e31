#pragma once
// The one registry of what a lower floor gets plugged in from above: where a button
// leads, who makes the statistics record, who shows a replay. One function per service
// type, plugged in from scenes/ at start and called where it is needed, always through
// Call, so that one never plugged in is reported the same way everywhere. The engine
// reset clears every service between tests.
//
// The game's services are named, with who plugs them in and when, in core/PlugIns.h.
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// A plugged-in function. Each service is a type of its own deriving from this, with a
// static `name` that the warning of an unset one shows:
//     struct HubVersionCheck : PlugIn<void()> { static constexpr const char* name = "HubVersionCheck"; };
template <class Signature>
struct PlugIn;

template <class R, class... Args>
struct PlugIn<R(Args...)> {
    using Result = R;
    using Function = std::function<R(Args...)>;
    Function call;
};

namespace ServiceLocator {

namespace detail {
std::any* Find(std::type_index type);
void Store(std::type_index type, std::any value);
void WarnUnplugged(const char* name);

template <class S>
const S* Get() {
    std::any* slot = Find(typeid(S));
    return slot ? std::any_cast<S>(slot) : nullptr;
}
}  // namespace detail

// Plugs `call` in as the service S; an empty function unplugs it.
template <class S>
void Plug(typename S::Function call) {
    S service;
    service.call = std::move(call);
    detail::Store(typeid(S), std::any(std::move(service)));
}

template <class S>
bool IsPlugged() {
    const S* service = detail::Get<S>();
    return service && service->call;
}

// Calls the service S. One that is not plugged in logs the warning "Not plugged in:
// <name>" and does nothing: a service without a result then answers false (true when
// it ran), one with a result answers a default-made one.
template <class S, class... A>
auto Call(A&&... args) {
    using R = typename S::Result;
    const S* service = detail::Get<S>();
    // A copy: the call may plug the service in again.
    typename S::Function call = service ? service->call : nullptr;
    if (!call) {
        detail::WarnUnplugged(S::name);
        if constexpr (std::is_void_v<R>)
            return false;
        else
            return R{};
    }
    if constexpr (std::is_void_v<R>) {
        call(std::forward<A>(args)...);
        return true;
    } else {
        return call(std::forward<A>(args)...);
    }
}

// A list of services, to check them together.
template <class... S>
struct List {};

// The names of the listed services that are not plugged in, in list order.
template <class... S>
std::vector<std::string> Unplugged(List<S...>) {
    std::vector<std::string> names;
    (..., (IsPlugged<S>() ? void() : void(names.emplace_back(S::name))));
    return names;
}

void Reset();

}  // namespace ServiceLocator
