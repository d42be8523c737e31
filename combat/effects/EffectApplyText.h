#pragma once
// The default application text of every effect definition: the effect's name (with its
// stack count) on the carrier, in a shown fight only. Plugged into EffectData at start.
class CombatEffect;
class EffectData;

namespace EffectApplyText {
void Show(const EffectData& definition, CombatEffect& effect);
}
