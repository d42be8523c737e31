/*
 * Turns a class's preferences into concrete choices: which attribute gets each free point, which
 * skills are learned and worn, and how much a piece of equipment is worth. A plan is either a
 * hand-written entry or one derived from the class data, and the spending methods then change the
 * hero's stats in place while the plan itself stays constant. Raising skills and wearing them are
 * interleaved, because what is worn decides what may be raised next.
 */
#include "tools/progression/ProgressionPlan.h"

#include <algorithm>
#include <sstream>

#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroWallet.h"
#include "model/items/Equipment.h"

namespace {

// The index is shared with attributeShares and Distributed, so the three orders must change
// together.
const char* const kAttributeNames[5] = {"strength", "agility", "vitality", "dexterity", "intelligence"};

// The shipped classes as their players play them: a warrior hits hard and lasts, a
// ranger strikes often and critically.
const std::vector<ProgressionPlan>& OwnPlans() {
    // Built once on the first call, so the reference handed out by Shipped stays valid for the
    // rest of the program.
    static const std::vector<ProgressionPlan> plans = {
        {"warrior",
         {2, 0, 2, 1, 0},
         {"SK_WAR_DOUBLE_SWING", "SK_WAR_STRIKE", "SK_WAR_BASH", "SK_WAR_WARCRY", "SK_WAR_ADDITIONAL_SLASH",
          "SK_WAR_BLADE_MASTERY", "SK_WAR_TOUGHNESS", "SK_WAR_IRON_SKIN"},
         {{"MAX_PHYSICAL_DAMAGE_POINT", 2},
          {"MIN_PHYSICAL_DAMAGE_POINT", 2},
          {"ENHANCED_PHYSICAL_DAMAGE_PERCENT", 2},
          {"DEFENSE_PHYSICAL_POINT", 2},
          {"DEFENSE_PHYSICAL_PERCENT", 2},
          {"HITPOINT_POINT", 2},
          {"HITPOINT_PERCENT", 2},
          {"EVASION_POINT", 0.5f},
          {"EVASION_PERCENT", 0.5f},
          {"ATTACK_SPEED_POINT", 0.5f},
          {"ATTACK_SPEED_PERCENT", 0.5f}}},
        {"ranger",
         {1, 2, 1, 1, 0},
         {"SK_RAN_PHYSICAL_ATTACK", "SK_RAN_SHOT", "SK_RAN_CRITICAL_HIT", "SK_RAN_ACCELERATE", "SK_RAN_CRITICAL_SWIPE",
          "SK_RAN_EAGLE_EYE", "SK_RAN_SWIFTNESS", "SK_RAN_PRECISION"},
         {{"MAX_PHYSICAL_DAMAGE_POINT", 2},
          {"MIN_PHYSICAL_DAMAGE_POINT", 2},
          {"ENHANCED_PHYSICAL_DAMAGE_PERCENT", 2},
          {"HITPOINT_POINT", 1.5f},
          {"HITPOINT_PERCENT", 1.5f},
          {"EVASION_POINT", 1.5f},
          {"EVASION_PERCENT", 1.5f},
          {"ATTACK_RATING_POINT", 1.5f},
          {"ATTACK_RATING_PERCENT", 1.5f},
          {"CRITICAL_RATE_POINT", 1.5f},
          {"CRITICAL_RATE_PERCENT", 1.5f}}},
    };
    return plans;
}

// Gives a pointer into the hero's own attributes, so the caller can both read and raise the count.
// The index must be 0 to 4; it isn't checked.
int* Distributed(HeroStatsAttribute& a, int i) {
    int* fields[5] = {&a.distributedStrength, &a.distributedAgility, &a.distributedVitality, &a.distributedDexterity,
                      &a.distributedIntelligent};
    return fields[i];
}

// Null when the skill dictionary isn't loaded; both callers test the result before using it.
const SkillData* Skill(const std::string& code) {
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    return catalogue ? catalogue->GetSkill(code) : nullptr;
}

}  // namespace

const std::vector<ProgressionPlan>& ProgressionPlan::Shipped() { return OwnPlans(); }

// Returns a copy, so a caller may alter its plan without touching the shipped ones. A derived plan
// leaves gearWeights empty, which makes GearScore count every property once.
ProgressionPlan ProgressionPlan::For(const HeroData& heroClass) {
    for (const ProgressionPlan& plan : OwnPlans())
        if (plan.classCode == heroClass.CodeId()) return plan;
    // Points go where the class grows, in tenths of its gains; every skill of its
    // tables is in the build, table by table.
    ProgressionPlan plan;
    plan.classCode = heroClass.CodeId();
    const float gains[4] = {heroClass.StrengthPerLevel(), heroClass.AgilityPerLevel(), heroClass.VitalityPerLevel(),
                            heroClass.DexterityPerLevel()};
    // The cast drops the fraction, so a gain of 1.5 gives 15 shares and 0.25 gives 2, while a
    // negative gain becomes 0. The loop covers four gains; the fifth share keeps its initial 0.
    for (int i = 0; i < 4; ++i)
        plan.attributeShares[static_cast<size_t>(i)] = std::max(0, static_cast<int>(gains[i] * 10));
    if (const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>())
        for (const std::string& table : heroClass.SkillTables())
            if (const HeroSkillTable* t = catalogue->GetSkillTable(table))
                for (const std::string& skill : t->Skills()) plan.build.push_back(skill);
    return plan;
}

void ProgressionPlan::SpendAttributePoints(HeroStats& stats) const {
    HeroStatsAttribute& a = stats.Attributes();
    int shares = 0;
    for (int s : attributeShares) shares += s;
    // Without a positive total there is no attribute to choose: the division below would have no
    // valid divisor and best would stay -1 as an index.
    if (shares <= 0) return;
    while (a.undistributedPoint > 0) {
        // Recounted for every point and over all five attributes, so points placed earlier, even
        // on an attribute with no share, count towards the total.
        int spent = 0;
        for (int i = 0; i < 5; ++i) spent += *Distributed(a, i);
        // The attribute furthest below its share once this point is spent.
        int best = -1;
        double bestGap = 0;
        for (int i = 0; i < 5; ++i) {
            const int share = attributeShares[static_cast<size_t>(i)];
            if (share <= 0) continue;
            // Target after this point minus what is there now. For shares 2, 0, 2, 1, 0 from zero,
            // the first gaps are 0.4, 0.4 and 0.2, so strength wins the tie by coming first; the
            // next points go to vitality, dexterity, strength and vitality, which ends at exactly
            // 2, 0, 2, 1, 0.
            const double gap = static_cast<double>(spent + 1) * share / shares - *Distributed(a, i);
            if (best < 0 || gap > bestGap) {
                best = i;
                bestGap = gap;
            }
        }
        *Distributed(a, best) += 1;
        a.undistributedPoint -= 1;
    }
}

// Fills the slots from learned skills alone, walking the build in order; an id of 0 stands for an
// empty slot, so the first match of a kind sticks.
void ProgressionPlan::WearSkills(HeroStats& stats) const {
    HeroStatsSkill& s = stats.Skills();
    int autocast = 0, trigger = 0;
    std::vector<int> actives;
    for (const std::string& code : build) {
        const SkillData* skill = Skill(code);
        const HeroSkillDistributedInfo* learned = skill ? s.GetSkill(skill->Id()) : nullptr;
        if (!learned || learned->distributedLevel <= 0) continue;
        if (skill->Kind() == SkillKind::Autocast && autocast == 0) autocast = skill->Id();
        if (skill->Kind() == SkillKind::Trigger && trigger == 0) trigger = skill->Id();
        if (skill->Kind() == SkillKind::Active && actives.size() < 2) actives.push_back(skill->Id());
    }
    // A missing autocast skill leaves the current one in place, whereas the active and trigger
    // slots are reset to 0 when nothing fits.
    if (autocast) s.skill_autoCast = autocast;
    s.skill_activeLeft = actives.size() > 0 ? actives[0] : 0;
    s.skill_activeRight = actives.size() > 1 ? actives[1] : 0;
    s.skill_trigger = trigger;
}

void ProgressionPlan::SpendSkillPoints(HeroStats& stats, HeroWallet& wallet) const {
    HeroStatsSkill& s = stats.Skills();
    if (s.undistributePoint <= 0) return;
    // Each round raises one skill by one step. Wearing comes first, since a skill learned in the
    // last round may now fill a slot and so stay eligible.
    for (;;) {
        WearSkills(stats);
        const SkillData* pick = nullptr;
        int pickLevel = 0;
        for (const std::string& code : build) {
            const SkillData* skill = Skill(code);
            if (!skill) continue;
            const HeroSkillDistributedInfo* learned = s.GetSkill(skill->Id());
            const int level = learned ? learned->distributedLevel : 0;
            const int id = skill->Id();
            const bool worn = id == s.skill_autoCast || id == s.skill_activeLeft || id == s.skill_activeRight ||
                              id == s.skill_trigger;
            const bool passive = skill->Kind() == SkillKind::Other;
            // A learned skill that is neither worn nor passive would bring this player nothing, so
            // it gets no further points.
            if (level > 0 && !worn && !passive) continue;
            // The purse is capped before it is narrowed to int; 3,000,000,000 gold is passed as
            // 2,147,483,647 instead of wrapping.
            if (s.CheckUpgrade(*skill, static_cast<int>(std::min<int64_t>(wallet.Gold(), INT32_MAX))) !=
                HeroStatsSkill::Upgrade::Allowed)
                continue;
            // The strict comparison keeps the earlier skill on a tie: levels 2, 1, 1 pick the
            // second skill.
            if (!pick || level < pickLevel) {
                pick = skill;
                pickLevel = level;
            }
        }
        if (!pick || s.UpgradeSkill(*pick, wallet) != HeroStatsSkill::Upgrade::Allowed) break;
    }
    WearSkills(stats);
}

std::string ProgressionPlan::Describe() const {
    std::ostringstream out;
    out << classCode << ": attribute points";
    // Attributes without a share are skipped, so the index can't tell which printed one is first.
    bool first = true;
    for (int i = 0; i < 5; ++i) {
        if (attributeShares[static_cast<size_t>(i)] <= 0) continue;
        out << (first ? " " : ", ") << attributeShares[static_cast<size_t>(i)] << " " << kAttributeNames[i];
        first = false;
    }
    out << "; skills";
    for (size_t i = 0; i < build.size(); ++i) out << (i ? ", " : " ") << build[i];
    if (!gearWeights.empty()) {
        out << "; gear weights";
        for (size_t i = 0; i < gearWeights.size(); ++i)
            out << (i ? ", " : " ") << gearWeights[i].first << " x" << gearWeights[i].second;
    }
    return out.str();
}

// The sum is kept as a double so that fractional weights count in full until the end. A property
// worth 40 in the pool as EVASION_POINT adds 20 for the warrior and 60 for the ranger.
int ProgressionPlan::GearScore(const Equipment& piece) const {
    double score = 0;
    for (const auto* list : {&piece.BaseProperties(), &piece.ExtraProperties()})
        for (const ItemPropertyValue& v : *list) {
            if (!v.Property()) continue;
            float weight = 1;
            for (const auto& [code, w] : gearWeights)
                if (code == v.Property()->CodeId()) weight = w;
            score += static_cast<double>(v.Property()->GetPoolValueWithAmount(v.Value())) * weight;
        }
    // Capped before the cast, because converting a double beyond the int range is undefined; the
    // fraction is dropped.
    return static_cast<int>(std::min(score, static_cast<double>(INT32_MAX)));
}

// Sums in 64 bits and caps at the end, so many large properties can't overflow the int result.
int ProgressionGear::Score(const Equipment& piece) {
    int64_t score = 0;
    for (const auto* list : {&piece.BaseProperties(), &piece.ExtraProperties()})
        for (const ItemPropertyValue& v : *list)
            if (v.Property()) score += v.Property()->GetPoolValueWithAmount(v.Value());
    return static_cast<int>(std::min<int64_t>(score, INT32_MAX));
}
