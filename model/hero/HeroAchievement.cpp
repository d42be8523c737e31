/*
 * Keeps claimed ids in a plain list, scanned in full before an append so that AddAchievement
 * stores no id twice. Serialize and Deserialize turn the list into comma-joined text and back.
 */
#include "model/hero/HeroAchievement.h"

#include <algorithm>

#include "core/serializers/TextFields.h"

bool HeroAchievement::ContainAchievements(const std::string& key) const {
    return std::find(achievements.begin(), achievements.end(), key) != achievements.end();
}

bool HeroAchievement::AddAchievement(const std::string& key) {
    if (key.empty() || ContainAchievements(key)) return false;
    achievements.push_back(key);
    return true;
}

void HeroAchievement::Serialize(std::string& builder) const {
    // Ids "a" and "b" give "a,b"; an empty list adds nothing to builder.
    bool first = true;
    for (const std::string& id : achievements) {
        if (!first) builder += ',';
        first = false;
        builder += id;
    }
}

bool HeroAchievement::Deserialize(const std::string& text, std::string* /*error*/) {
    achievements.clear();
    for (std::string& piece : TextFields::Split(text, ','))
        if (!piece.empty()) achievements.push_back(std::move(piece));
    return true;
}
