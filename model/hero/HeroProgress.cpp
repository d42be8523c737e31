/*
 * Reads the unlock level from the first comma-separated field; further fields are ignored.
 */
#include "model/hero/HeroProgress.h"

#include "core/serializers/TextFields.h"

bool HeroProgress::Deserialize(const std::string& text, std::string* error) {
    const auto f = TextFields::Split(text, ',');
    return TextFields::ReadInt(f, 0, monsterUnlockedLevel, error, "monster unlock level");
}
