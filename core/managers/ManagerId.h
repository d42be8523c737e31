#pragma once
#include <cstdint>

// Byte ids of the manager registry.
struct ManagerId {
    static constexpr std::uint8_t INVENTORY_MANAGER = 1;
    static constexpr std::uint8_t USER_MANAGER = 2;
    static constexpr std::uint8_t NOTIFICATION_BADGE_MANAGER = 3;  // never registered
};
