#pragma once
// The data-file class name of an effect class, for load messages.
#include "combat/Effect_Stun.h"

template <class T>
struct EffectTypeName {
    static constexpr const char* value = T::TYPE;
};
template <>
struct EffectTypeName<Effect_Stun> {
    static constexpr const char* value = "Effect_Stun";
};
template <>
struct EffectTypeName<Effect_Monster_Root> {
    static constexpr const char* value = "Effect_Monster_Root";
};
