/*
 * Builds a stun's text from its format and effect name, whatever the level.
 */
#include "combat/Effect_Stun.h"

#include "platform/text/TextFormat.h"

std::string Effect_Stun::GetDescription(int /*level*/) const { return Str::Format(descriptionFormat, effectName); }
