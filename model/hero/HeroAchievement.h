#pragma once
// The claimed achievements, ids in claim order (sixth section of the user text:
// ids joined by ","; empty pieces are dropped when read).
#include <string>
#include <vector>

#include "core/serializers/SerializeComponent.h"

class HeroAchievement : public SerializeComponent {
public:
    const std::vector<std::string>& Achievements() const { return achievements; }
    bool ContainAchievements(const std::string& key) const;
    // False for an empty id or one already claimed.
    bool AddAchievement(const std::string& key);

    void Serialize(std::string& builder) const override;
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

    std::vector<std::string> achievements;
};
