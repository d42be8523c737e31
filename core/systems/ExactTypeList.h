#pragma once
// Lookup of the first entry of a list whose run-time type is exactly T (a subclass
// of T does not match), as the database and third-party systems answer it.
#include <memory>
#include <typeinfo>
#include <vector>

template <class T, class Base>
T* FindExactType(const std::vector<std::unique_ptr<Base>>& entries) {
    for (const auto& entry : entries) {
        if (entry && typeid(*entry) == typeid(T)) return static_cast<T*>(entry.get());
    }
    return nullptr;
}
