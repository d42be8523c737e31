#pragma once
// Gold, gems and souls: the first section of the user text, "gold,gem,soul".
// The setters raise the matching event only on a real change; the Add forms
// saturate at the int range instead of wrapping.
#include <cstdint>

#include "core/serializers/SerializeComponent.h"
#include "model/hero/HeroEvent.h"

class HeroWallet : public SerializeComponent {
public:
    static HeroEvent<int> onGoldChanged;
    static HeroEvent<int> onGemChanged;
    static HeroEvent<int> onSoulChanged;

    int Gold() const { return gold; }
    void SetGold(int value);
    int Gem() const { return gem; }
    void SetGem(int value);
    int Soul() const { return soul; }
    void SetSoul(int value);

    void AddGold(int64_t delta) { SetGold(Saturate(static_cast<int64_t>(gold) + delta)); }
    void AddGem(int64_t delta) { SetGem(Saturate(static_cast<int64_t>(gem) + delta)); }
    void AddSoul(int64_t delta) { SetSoul(Saturate(static_cast<int64_t>(soul) + delta)); }
    static int Saturate(int64_t value);

    void Serialize(std::string& builder) const override;
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

    int gold = 0;
    int gem = 0;
    int soul = 0;
};
