/*
 * Names the byte keys under which the utilities are stored, so each value must be unique. The
 * numbers do not set the creation order: UtilsCenter::CreationOrder lists them by hand, and
 * TIME_CONVERTER (20) is made before QUEST_CREATOR (9).
 */
#pragma once
// Byte ids of the shared utilities in UtilsCenter.
#include <cstdint>

struct UtilsId {
    static constexpr uint8_t ITEM_SERIALIZER = 1;
    static constexpr uint8_t ITEM_CREATOR = 2;
    static constexpr uint8_t USER_SERIALIZER = 3;
    static constexpr uint8_t ITEM_DRAWER = 4;
    static constexpr uint8_t ITEM_FORGING = 5;
    static constexpr uint8_t ITEM_GENERATOR = 6;
    static constexpr uint8_t HERO_SERIALIZER = 7;
    static constexpr uint8_t UNIT_PROPERTY_DRAWER = 8;
    static constexpr uint8_t QUEST_CREATOR = 9;
    static constexpr uint8_t GLOBAL_SERIALIZER = 10;
    static constexpr uint8_t TIME_CONVERTER = 20;
    static constexpr uint8_t GAMEPLAY_TIMER = 21;
    static constexpr uint8_t TIMER = 22;
    static constexpr uint8_t HERO_INFO_BUILDER = 30;
    static constexpr uint8_t GENERAL_UTILITIES = 99;
    static constexpr uint8_t VERSION_CHECKING = 100;
};
