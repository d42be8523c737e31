#pragma once
// Price tags of a stored shop slot, and the currency of a shop cell on screen.
struct ShopItemEnum {
    static constexpr int PRICE_GOLD = 1;
    static constexpr int PRICE_GEM = 2;
    static constexpr int PRICE_SOUL = 3;
};

enum class ShopItemCurrency { Gold = 0, Gem = 1, Soul = 2 };
