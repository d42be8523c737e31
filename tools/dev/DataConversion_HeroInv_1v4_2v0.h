#pragma once
// Support tool: turns a first-generation inventory text (the eight worn slots) into
// items of the running game's inventory, with the hero level, gold and gem typed in,
// and clears the class choice so that the hub asks for a class at its next opening.
// Nothing is saved here: the managers' next save stores the result.
#include <string>

#include "platform/scene/Component.h"

class DataConversion_HeroInv_1v4_2v0 : public Component {
public:
    int level = 0;  // ignored below 1 and above the level cap
    int gold = 0;   // 0 or more
    int gem = 0;    // 0 or more
    std::string str_input;

    struct Result {
        int added = 0;    // items given to the inventory, locked
        int unknown = 0;  // non-empty slots whose template names no equipment
        int refused = 0;  // items the inventory did not take
    };

    // False, with the reason logged and in *error, when gold or gem is negative, the
    // text does not read as a first-generation inventory text or the managers are not
    // running; nothing then changes.
    bool DoWork(std::string* error = nullptr, Result* result = nullptr);
};
