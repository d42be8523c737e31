#include "model/hero/HeroWallet.h"

#include <limits>

#include "core/serializers/TextFields.h"

HeroEvent<int> HeroWallet::onGoldChanged;
HeroEvent<int> HeroWallet::onGemChanged;
HeroEvent<int> HeroWallet::onSoulChanged;

int HeroWallet::Saturate(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void HeroWallet::SetGold(int value) {
    if (value == gold) return;
    gold = value;
    onGoldChanged.Invoke(value);
}

void HeroWallet::SetGem(int value) {
    if (value == gem) return;
    gem = value;
    onGemChanged.Invoke(value);
}

void HeroWallet::SetSoul(int value) {
    if (value == soul) return;
    soul = value;
    onSoulChanged.Invoke(value);
}

void HeroWallet::Serialize(std::string& builder) const {
    builder += std::to_string(gold);
    builder += ',';
    builder += std::to_string(gem);
    builder += ',';
    builder += std::to_string(soul);
}

bool HeroWallet::Deserialize(const std::string& text, std::string* error) {
    const auto f = TextFields::Split(text, ',');
    return TextFields::ReadInt(f, 0, gold, error, "wallet gold") &&
           TextFields::ReadInt(f, 1, gem, error, "wallet gem") && TextFields::ReadInt(f, 2, soul, error, "wallet soul");
}
