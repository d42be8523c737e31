#pragma once
// The adventure progress: the highest monster level the maps offer (second section
// of the user text). The setter only ever raises it; reading stores what is read.
#include "core/serializers/SerializeComponent.h"

class HeroProgress : public SerializeComponent {
public:
    int MonsterUnlockedLevel() const { return monsterUnlockedLevel; }
    void SetMonsterUnlockedLevel(int value) {
        if (value > monsterUnlockedLevel) monsterUnlockedLevel = value;
    }

    void Serialize(std::string& builder) const override { builder += std::to_string(monsterUnlockedLevel); }
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

    int monsterUnlockedLevel = 0;
};
