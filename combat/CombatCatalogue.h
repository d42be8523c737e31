#pragma once
// Plugs the fight into the model below it: the fight's skill and effect classes into the
// skill catalogue's factories, and the effects' application text into EffectData. Call
// it before the catalogue is first read; safe to call any number of times.
namespace CombatCatalogue {
void Register();
}
