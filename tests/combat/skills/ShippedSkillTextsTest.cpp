// The descriptions of the shipped skills read as sentences: an effect's description
// already starts with the effect's name, so a skill naming the effect says it once.
#include <gtest/gtest.h>

#include <string>

#include "../builders/ShippedCatalogue.h"

namespace {

// Counts occurrences that do not overlap. The part must not be empty, since the search would then
// stay in place and never end.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(ShippedSkillTexts, NoDescriptionNamesAnEffectTwice) {
    ShippedCatalogue shipped = ShippedCatalogue::Load();
    ASSERT_EQ(shipped.error, "");
    ASSERT_FALSE(shipped.skills->Skills().empty());
    for (const auto& skill : shipped.skills->Skills()) {
        // Checks both ends of the level range, as the text is built from level values.
        for (int level : {1, skill->MaximumLevel()}) {
            const std::string text = skill->GetSkillDescription(level);
            EXPECT_FALSE(text.empty()) << skill->CodeId();
            for (const auto& effect : shipped.skills->Effects()) {
                // Without this, an unnamed effect would be searched as a bare colon and match
                // unrelated punctuation.
                if (effect->effectName.empty()) continue;
                // The colon picks out the start of an effect's own description; the name used in
                // passing is not counted.
                EXPECT_LE(Count(text, effect->effectName + ":"), 1)
                    << skill->CodeId() << " at level " << level << ": " << text;
            }
        }
    }
}

TEST(ShippedSkillTexts, PoisonSaysWeakenOnce) {
    ShippedCatalogue shipped = ShippedCatalogue::Load();
    ASSERT_EQ(shipped.error, "");
    const SkillData* poison = shipped.skills->GetSkill("SK_MON_POISON");
    ASSERT_NE(poison, nullptr);
    const std::string text = poison->GetSkillDescription(1);
    EXPECT_EQ(Count(text, "Weaken"), 1) << text;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("Weaken: ", 0), 0u) << text;
}

}  // namespace
