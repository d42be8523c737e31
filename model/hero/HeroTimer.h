#pragma once
// The game clock's section of the user text: "server time,actual time,play time".
// It holds no game state: writing asks the clock (UtilsTimer), and reading keeps the
// values until Apply() hands them to the clock, so that a record can be read without
// touching the clock and installed later.
#include <cstdint>
#include <string>

#include "core/serializers/SerializeComponent.h"

class HeroTimer : public SerializeComponent {
public:
    void Serialize(std::string& builder) const override;
    // Never fails: a section that cannot be read counts as unset (logged).
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;
    // Sets the clock from what Deserialize read (a fresh clock for an empty or
    // unreadable section); does nothing when nothing was read.
    void Apply() const;

    bool HasData() const { return hasData; }

    bool hasData = false;
    bool isSet = false;
    std::string serverTime;
    int64_t actualTime = 0;
    int playTime = 0;
};
