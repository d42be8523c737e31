// The catalogue's rules against other tables: monster slots name skills of their slot's
// kind (and every monster has a basic attack), class tables exist and give every class a
// default basic attack, passive bonuses name item properties. A fighter without a basic
// attack would have nothing to do on its turn, so such data stops start-up.
#include "core/data/DataChecks.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterDataDictionary.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillDataDictionary.h"

namespace {

// Returns the first problem of one monster slot, or an empty error when the slot passes. The
// argument kind is the wording of wanted for the message, so the two must be passed to match.
DataError CheckSlot(const SkillDataDictionary& skills, const std::string& file, const std::string& row,
                    const std::string& field, const MonsterData::SkillInfo& slot, bool required, SkillKind wanted,
                    const char* kind) {
    if (slot.IsEmpty()) {
        // The text can speak of autocast because CheckMonsters marks only that slot as required;
        // another required slot would need its own wording.
        if (required) return DataError::Make(file, row, field, "a monster needs an autocast skill");
        return {};
    }
    const SkillData* skill = skills.GetSkill(slot.codeId);
    if (!skill) return DataError::Make(file, row, field, "names no skill \"" + slot.codeId + "\"");
    // The kinds must be equal. A plain SkillData or a passive skill reports SkillKind::Other and
    // so fits none of the four slots.
    if (skill->Kind() != wanted)
        return DataError::Make(file, row, field, "skill \"" + slot.codeId + "\" is not " + kind);
    return {};
}

// Tests the four slots of each monster in data order and stops at the first error, so a run
// reports one bad slot at a time.
DataError CheckMonsters(const SkillDataDictionary& skills) {
    auto* monsters = Datas::TryGetDict<MonsterDataDictionary>();
    // With no monster table to be had there is nothing to compare, and the check passes. The other
    // two cross-table checks do the same.
    if (!monsters) return {};
    const auto& rows = monsters->Datas();
    const std::string file = monsters->File();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& s = rows[i]->SkillInfos();
        std::string row = DataRules::Label(rows, i);
        // A DataError tests true when it holds an error, which lets each slot return its own at
        // once. Only this slot may not be empty.
        if (auto e = CheckSlot(skills, file, row, "skillInfos.autoCast.codeId", s.autoCast, true, SkillKind::Autocast,
                               "an autocast skill"))
            return e;
        if (auto e = CheckSlot(skills, file, row, "skillInfos.activeLeft.codeId", s.activeLeft, false,
                               SkillKind::Active, "an active skill"))
            return e;
        if (auto e = CheckSlot(skills, file, row, "skillInfos.activeRight.codeId", s.activeRight, false,
                               SkillKind::Active, "an active skill"))
            return e;
        if (auto e = CheckSlot(skills, file, row, "skillInfos.trigger.codeId", s.trigger, false, SkillKind::Trigger,
                               "a trigger skill"))
            return e;
    }
    return {};
}

// Follows each class to its skill tables and on to their skills, since the starting attack can be
// found only by looking through all three.
DataError CheckClasses(const SkillDataDictionary& skills) {
    auto* heroes = Datas::TryGetDict<HeroDataDictionary>();
    if (!heroes) return {};
    const auto& rows = heroes->Datas();
    const std::string file = heroes->File();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Starts false for each class but is kept across its tables, so one fitting skill is
        // enough: a class with two tables passes when only the second holds an autocast skill of
        // default level 1.
        bool defaultAutocast = false;
        const auto& tables = rows[i]->SkillTables();
        for (size_t t = 0; t < tables.size(); ++t) {
            const HeroSkillTable* table = skills.GetSkillTable(tables[t]);
            if (!table)
                return DataError::Make(file, DataRules::Label(rows, i), "skillTables[" + std::to_string(t) + "]",
                                       "names no skill table \"" + tables[t] + "\"");
            for (const auto& code : table->Skills()) {
                const SkillData* s = skills.GetSkill(code);
                // An unknown code is passed over here because SkillDataDictionary::Check reports
                // it. A default level of 0 does not count, as the hero would not start with the
                // skill.
                if (s && s->DefaultLevel() > 0 && s->Kind() == SkillKind::Autocast) defaultAutocast = true;
            }
        }
        if (!defaultAutocast)
            return DataError::Make(file, DataRules::Label(rows, i), "skillTables",
                                   "the class's tables hold no autocast skill with a default level");
    }
    return {};
}

// Item properties belong to another dictionary, so their codes are tested here and not while the
// skill row is read.
DataError CheckPassives(const SkillDataDictionary& skills) {
    auto* properties = Datas::TryGetDict<ItemPropertyDictionary>();
    if (!properties) return {};
    const auto& rows = skills.Skills();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Goes by class and not by Kind, so skills derived from PassiveSkillData are covered too.
        auto* passive = dynamic_cast<const PassiveSkillData*>(rows[i].get());
        if (!passive) continue;
        for (size_t k = 0; k < passive->datas.size(); ++k) {
            // Past this point an unknown code would raise no error: DescribeProperty just gives an
            // empty text for it.
            if (!properties->Get(passive->datas[k].code))
                return DataError::Make(std::string(SkillDataDictionary::FILE) + " skills", DataRules::Label(rows, i),
                                       "datas[" + std::to_string(k) + "].code",
                                       "names no item property \"" + passive->datas[k].code + "\"");
        }
    }
    return {};
}

}  // namespace

// Hands over the catalogue's own rules and the three cross-table ones, each under the name given
// here. The lambdas hold this, so the dictionary must still exist, at the same address, whenever
// they run.
void SkillDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("skill catalogue", [this] { return Check(); });
    checks.Add("monster skills", [this] { return CheckMonsters(*this); });
    checks.Add("class skill tables", [this] { return CheckClasses(*this); });
    checks.Add("passive skill properties", [this] { return CheckPassives(*this); });
}
