#pragma once
// Creates polymorphic rows from the class name in their "type" member.
// Build one per row family (skills, effects, quest kinds) and register every class
// before reading; a factory is a plain value, not process-wide state.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template <class Base>
class TypeFactory {
public:
    template <class Derived>
    void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Base, Derived>, "registered class must derive from the base");
        entries_.push_back({std::move(typeName), [] { return std::unique_ptr<Base>(new Derived()); }});
    }

    // A new row of the named class; null when the name is not registered.
    std::unique_ptr<Base> Create(const std::string& typeName) const {
        for (const auto& e : entries_)
            if (e.name == typeName) return e.make();
        return nullptr;
    }
    bool Has(const std::string& typeName) const {
        for (const auto& e : entries_)
            if (e.name == typeName) return true;
        return false;
    }

private:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Base>()> make;
    };
    std::vector<Entry> entries_;
};
