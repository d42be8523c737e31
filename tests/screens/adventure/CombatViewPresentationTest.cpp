// What the combat view adds to a fight: the fighters' sounds, the "attack" and "hit"
// animations of their pictures (never in a simulation), and the opponent panel's
// skill at the level the opponent fights with.
#include <algorithm>
#include <set>
#include <string>

#include "AdventureFixture.h"
#include "combat/CombatParticipant.h"
#include "core/sound/UnitSounds.h"
#include "model/data/skills/SkillData.h"
#include "model/hero/HeroProgress.h"
#include "model/records/UserManager.h"
#include "platform/audio/AudioLog.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/hub/HubRecords.h"

using advtest::AdventureGame;
using advtest::kCombat;

namespace {

// Index 0 is the hero's side and index 1 the monster's. The same index picks the entry in rest and
// traces, so the order here must match them.
const char* const kSides[] = {"Left", "Right"};

std::string Picture(int side) { return std::string(kCombat) + "/" + kSides[side] + "/Picture"; }

// Gives null both when the picture is not found and when it has no Animator, so callers test the
// result before using it.
Animator* PictureAnimator(int side) {
    GameObject* picture = TestDriver::Find(Picture(side));
    return picture ? picture->GetComponent<Animator>() : nullptr;
}

// Flattens the table's entries into one set, so a clip listed under several entries counts once. A
// null table gives an empty set, which the watched fight's test rejects before it judges any clip.
std::set<std::string> Clips(const UnitSounds* table) {
    std::set<std::string> out;
    if (table)
        for (const auto& entry : table->sounds) out.insert(entry.values.begin(), entry.values.end());
    return out;
}

// What one side's picture did while a fight was watched.
struct PictureTrace {
    std::set<std::string> states;
    // The two extremes start at the values of a resting picture, no movement and full green, so a
    // side that was never animated fails both threshold checks.
    float largestMove = 0;
    float lowestGreen = 1;
};

}  // namespace

TEST_F(AdventureGame, AWatchedFightPlaysTheFightersSoundsAndAnimatesTheirPictures) {
    ReachHubWithClass();
    CombatManager* manager = CombatManager::Instance();
    ASSERT_NE(manager, nullptr);
    GameObject* leftPicture = TestDriver::Find(Picture(0));
    ASSERT_NE(leftPicture, nullptr);
    // Taken in the hub before the series starts, while no fight moves the pictures. Both the lunge
    // distances and the final return to rest are measured from these positions.
    const Vector2 rest[2] = {RectTransform::Of(leftPicture)->anchoredPosition,
                             RectTransform::Of(TestDriver::Find(Picture(1)))->anchoredPosition};
    // Drops what was played on the way to the hub, so the clips judged below date from the start
    // of the series.
    AudioLog::Clear();
    StartSeries(1);
    ASSERT_TRUE(TestDriver::IsShown(kCombat));
    PictureTrace traces[2];
    // At most 6000 frames of 1/32 second, or 187.5 seconds of play; the loop ends earlier once the
    // view closes. The step is finer than RunToResult's default quarter second, which could pass
    // over a short animation.
    for (int i = 0; i < 6000 && TestDriver::IsShown(kCombat); ++i) {
        TestDriver::Frame(1.0f / 32.0f);
        for (int side = 0; side < 2; ++side) {
            Animator* animator = PictureAnimator(side);
            GameObject* picture = TestDriver::Find(Picture(side));
            // Only frames with a playing animation are sampled, so an idle pose leaves no state in
            // the trace.
            if (!animator || !picture || !animator->IsPlaying()) continue;
            traces[side].states.insert(animator->currentState());
            const Vector2 at = RectTransform::Of(picture)->anchoredPosition;
            traces[side].largestMove = std::max(traces[side].largestMove, std::abs(at.x - rest[side].x));
            traces[side].lowestGreen = std::min(traces[side].lowestGreen, picture->GetComponent<Image>()->color.g);
        }
    }
    // Returns at once if the watched fight has already reached its result, and otherwise runs the
    // rest of it in coarser steps.
    ASSERT_TRUE(RunToResult());

    // Both fighters' sounds came from their own tables, through the sound-effect player.
    const std::set<std::string> hero = Clips(manager->LeftParticipant()->UnitSoundTable());
    const std::set<std::string> rat = Clips(manager->RightParticipant()->UnitSoundTable());
    ASSERT_FALSE(hero.empty());
    ASSERT_FALSE(rat.empty());
    // The music and result clips belong to neither fighter's table, so they are left out of the
    // ownership check.
    const std::set<std::string> music = {"bg_fight", "bg_main", "fx_win", "fx_lose"};
    int heroOnly = 0, ratOnly = 0;
    for (const std::string& clip : AudioLog::Clips()) {
        if (music.count(clip)) continue;
        EXPECT_TRUE(hero.count(clip) || rat.count(clip)) << clip << " is no fighter's sound";
        // A clip found in both tables adds to neither count, since it cannot tell who made the
        // sound. Each count therefore needs a clip that only its own fighter has.
        heroOnly += hero.count(clip) && !rat.count(clip);
        ratOnly += rat.count(clip) && !hero.count(clip);
    }
    EXPECT_GT(heroOnly, 0) << "the hero's blows sound";
    EXPECT_GT(ratOnly, 0) << "the rat's blows sound";

    // Each picture lunged when its fighter acted and shook red when it was hit.
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(kSides[side]);
        EXPECT_TRUE(traces[side].states.count("attack"));
        EXPECT_TRUE(traces[side].states.count("hit"));
        EXPECT_GT(traces[side].largestMove, 10.0f);
        // White has green at 1, and a red tint lowers it, so a green below 0.8 shows the tint was
        // really applied.
        EXPECT_LT(traces[side].lowestGreen, 0.8f);
        // Once the view closes, the picture is back where and as it rests.
        GameObject* picture = TestDriver::Find(Picture(side));
        EXPECT_EQ(RectTransform::Of(picture)->anchoredPosition, rest[side]);
        EXPECT_EQ(picture->GetComponent<Image>()->color, Color::White());
    }
}

TEST_F(AdventureGame, ASimulatedFightIsSilentAndStill) {
    ReachHubWithClass();
    StartSeries(1);
    ASSERT_TRUE(RunToResult());  // the fighters of the scene are built and bound to the view
    CombatManager* manager = CombatManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The fight just watched has filled the log, so it is emptied after the result and before the
    // simulations; whatever appears later comes from them.
    AudioLog::Clear();
    // Twenty seeds give the fights different rolls, so the silence does not rest on the course of
    // a single one.
    for (int seed = 1; seed <= 20; ++seed) manager->SimulateCombat(seed, 90);
    EXPECT_TRUE(AudioLog::Clips().empty());
    for (int side = 0; side < 2; ++side) {
        Animator* animator = PictureAnimator(side);
        EXPECT_FALSE(animator && animator->IsPlaying()) << kSides[side];
    }
    TestDriver::Advance(1.0f);
    EXPECT_TRUE(AudioLog::Clips().empty()) << "no delayed sound either";
}

TEST_F(AdventureGame, TheOpponentPanelShowsTheSkillLevelsTheOpponentFightsWith) {
    ReachHubWithClass();
    // Raised before the series opens the selection, because a new hero's unlocked level is 1 and
    // the sixth monster has to be offered there.
    HubRecords::User()->Progress()->SetMonsterUnlockedLevel(9);
    StartSeries(1, "Monster6");  // the goblin chief: Drain at level 2, Poison at level 1
    ASSERT_TRUE(TestDriver::IsShown(kCombat));
    const std::string panel = std::string(kCombat) + "/ExternalInfo";
    EXPECT_EQ(TestDriver::TextOf(panel + "/Name"), "Goblin Chief");
    const CombatParticipant* chief = CombatManager::Instance()->RightParticipant();
    ASSERT_EQ(chief->skill_AutoCast.currentSkillLevel, 2);
    EXPECT_EQ(TestDriver::TextOf(panel + "/SkillLevel"), "2");
    // rfind with position 0 looks only at the start of the text and returns 0 on a match. The
    // closing line break keeps "Level 2" from matching a level such as 20.
    EXPECT_EQ(TestDriver::TextOf(panel + "/Skill/Text").rfind("Drain Level 2\n", 0), 0u)
        << TestDriver::TextOf(panel + "/Skill/Text");
    // The two skills have different levels, 2 and 1, so a panel that kept one level for every
    // skill would fail here.
    ASSERT_TRUE(TestDriver::Click(panel + "/NextSkill")) << TestDriver::LastError();
    EXPECT_EQ(TestDriver::TextOf(panel + "/SkillLevel"), "1");
    EXPECT_EQ(TestDriver::TextOf(panel + "/Skill/Text").rfind("Poison Level 1\n", 0), 0u);
    ASSERT_TRUE(TestDriver::Click(panel + "/PreviousSkill")) << TestDriver::LastError();
    EXPECT_EQ(TestDriver::TextOf(panel + "/Skill/Text").rfind("Drain Level 2\n", 0), 0u);
}
