#pragma once
// The hero text: three sections joined by ";", fields by ",":
//   class code, level, experience, class chosen
//   free attribute points, strength, agility, vitality, dexterity, intelligence
//   free skill points, N, N pairs (skill id, level), the four slots
// A hero without a class (saved before the class choice) writes an empty class code
// and reads back without a class. A stored level outside 1..MAX_LEVEL is clamped.
// A class code that names no class, a field that is not a whole number, or missing
// fields make the text unreadable (null and a reason).
#include "core/serializers/BaseSerializer.h"
#include "model/hero/HeroInfo.h"

class HeroSerializer : public BaseSerializer<HeroInfo> {
public:
    std::string Serialize(const HeroInfo* record) override;
    std::unique_ptr<HeroInfo> Deserialize(const std::string& text, std::string* error = nullptr) override;
};
