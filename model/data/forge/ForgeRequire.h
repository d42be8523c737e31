#pragma once
// The stones and gold of one enhance attempt, as the forge cost fills them in.
#include <array>
#include <string>

class ForgeItemRequire {
public:
    // Clears isValid; the id and amount keep their old values.
    void Reset() { isValid = false; }

    std::string id;  // stone code id
    int amount = 0;
    bool isValid = false;  // this line is in use
};

class ForgeRequire {
public:
    static constexpr int LINE_COUNT = 6;  // at most the first three are used

    // Clears isValid here and on every line; gold and the lines' contents stay.
    void Reset() {
        isValid = false;
        for (auto& line : itemRequires) line.Reset();
    }

    int gold = 0;
    std::array<ForgeItemRequire, LINE_COUNT> itemRequires;
    bool isValid = false;  // the item can be forged and the lines apply
};
