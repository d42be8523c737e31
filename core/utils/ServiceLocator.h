#pragma once
// The one registry of what a lower floor gets plugged in from above: where a button
// leads, who makes the statistics record, who shows a reward. One value per type, set
// from scenes/ at start and read where it is needed; a type that was never set reads
// as null. The engine reset clears every value between tests.
#include <any>
#include <typeindex>
#include <utility>

namespace ServiceLocator {

namespace detail {
std::any* Find(std::type_index type);
void Store(std::type_index type, std::any value);
}  // namespace detail

template <class T>
T* Get() {
    std::any* slot = detail::Find(typeid(T));
    return slot ? std::any_cast<T>(slot) : nullptr;
}

template <class T>
void Set(T value) {
    detail::Store(typeid(T), std::any(std::move(value)));
}

void Reset();

}  // namespace ServiceLocator
