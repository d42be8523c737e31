#pragma once
// The five attributes, numbered as the screens and skills name them.
namespace HeroAttribute {
constexpr int Strength = 1;
constexpr int Agility = 2;
constexpr int Vitality = 3;
constexpr int Dexterity = 4;
constexpr int Intelligent = 5;
}  // namespace HeroAttribute
