/*
 * Reads the skill catalogue from one JSON object, links its rows and finds them by key. ReadData
 * works in three stages on a separate dictionary: it reads the four lists, resolves the references
 * of effects and skills, then runs Check. Only when all of that succeeds do the lists move into
 * this object, so a failed read leaves the former catalogue in place. The factories decide which
 * class a row's type may name, taking in the classes plugged in through SkillCatalogueTypes.
 */
#include "model/data/skills/SkillDataDictionary.h"

#include <nlohmann/json.hpp>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "model/data/skills/PassiveSkillData.h"
#include "model/data/skills/SkillCatalogueTypes.h"

namespace {
// Searches in data order, comparing the id when the key is an int and the code id otherwise; the
// choice is made at compile time. The list keeps ownership of the row returned.
template <class T, class K>
const T* FindRow(const std::vector<std::unique_ptr<T>>& rows, const K& key) {
    for (const auto& r : rows) {
        if constexpr (std::is_same_v<K, int>) {
            if (r->Id() == key) return r.get();
        } else {
            if (r->CodeId() == key) return r.get();
        }
    }
    return nullptr;
}

// Reads one list member of the catalogue object as rows of its own file label.
template <class T>
bool ReadList(const nlohmann::json& doc, const char* name, const std::string& file,
              std::vector<std::unique_ptr<T>>& out, DataError& error) {
    auto it = doc.find(name);
    // A list that is missing or null counts as empty and is no error.
    if (it == doc.end() || it->is_null()) {
        out.clear();
        return true;
    }
    return ReadDataRows(*it, file + " " + name, out, error);
}

// The same for lists of mixed classes, where the factory creates the object for each row.
template <class T>
bool ReadList(const nlohmann::json& doc, const char* name, const std::string& file,
              std::vector<std::unique_ptr<T>>& out, const TypeFactory<T>& factory, DataError& error) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) {
        out.clear();
        return true;
    }
    return ReadDataRows(*it, file + " " + name, out, factory, error);
}

// Runs resolve(row, reader) on every row of list `name`, with the row's label.
template <class T, class F>
bool ResolveList(const nlohmann::json& doc, const char* name, const std::string& file,
                 std::vector<std::unique_ptr<T>>& rows, DataError& error, F resolve) {
    auto it = doc.find(name);
    // A list that was left out has no rows, so there is nothing to link.
    if (it == doc.end() || !it->is_array()) return true;
    // Pairs row i with JSON element i, so that an error raised while linking carries the label of
    // the row it came from.
    for (size_t i = 0; i < rows.size() && i < it->size(); ++i) {
        DataReader reader((*it)[i], file + " " + name, DataRowLabelOf((*it)[i], i), error);
        resolve(*rows[i], reader);
        // The resolver returns nothing, so a failure shows only in error and is looked for after
        // each row.
        if (error.HasError()) return false;
    }
    return true;
}
}  // namespace

const SkillData* SkillDataDictionary::GetSkill(int id) const { return FindRow(skills, id); }
const SkillData* SkillDataDictionary::GetSkill(const std::string& codeId) const { return FindRow(skills, codeId); }
const EffectData* SkillDataDictionary::GetEffect(int id) const { return FindRow(effects, id); }
const EffectData* SkillDataDictionary::GetEffect(const std::string& codeId) const { return FindRow(effects, codeId); }
const SkillType* SkillDataDictionary::GetSkillType(int id) const { return FindRow(skillTypes, id); }
const SkillType* SkillDataDictionary::GetSkillType(const std::string& codeId) const {
    return FindRow(skillTypes, codeId);
}
const HeroSkillTable* SkillDataDictionary::GetSkillTable(int id) const { return FindRow(skillTables, id); }
const HeroSkillTable* SkillDataDictionary::GetSkillTable(const std::string& codeId) const {
    return FindRow(skillTables, codeId);
}

// Built anew on each call, so registrars plugged in since the last call are taken into account.
// The strings are what a row's type must say.
TypeFactory<SkillData> SkillDataDictionary::SkillFactory() {
    TypeFactory<SkillData> f;
    f.Register<SkillData>("SkillData");
    f.Register<PassiveSkillData>("PassiveSkillData");
    SkillCatalogueTypes::RegisterSkills(f);
    return f;
}

TypeFactory<EffectData> SkillDataDictionary::EffectFactory() {
    TypeFactory<EffectData> f;
    f.Register<EffectData>("EffectData");
    f.Register<EffectData_Buff>("EffectData_Buff");
    f.Register<EffectData_Debuff>("EffectData_Debuff");
    SkillCatalogueTypes::RegisterEffects(f);
    return f;
}

bool SkillDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    // Looking up a name in a JSON array finds nothing, so without this test such a file would load
    // as an empty catalogue.
    if (!doc.is_object()) {
        error =
            DataError::Make(file, {}, {}, "must be an object with the lists skillTypes, effects, skills, skillTables");
        return false;
    }
    // Filled in place of this object, so that each early return below leaves the current lists
    // untouched.
    SkillDataDictionary read;
    if (!ReadList(doc, "skillTypes", file, read.skillTypes, error)) return false;
    if (!ReadList(doc, "effects", file, read.effects, EffectFactory(), error)) return false;
    if (!ReadList(doc, "skills", file, read.skills, SkillFactory(), error)) return false;
    if (!ReadList(doc, "skillTables", file, read.skillTables, error)) return false;
    // Linking waits until all four lists are read, so a row may name one that stands later or in
    // another list. Lookups go to read, because this object still holds the old rows.
    if (!ResolveList(doc, "effects", file, read.effects, error,
                     [&](EffectData& e, DataReader& r) { e.Resolve(read, r); }))
        return false;
    if (!ResolveList(doc, "skills", file, read.skills, error, [&](SkillData& s, DataReader& r) { s.Resolve(read, r); }))
        return false;
    // Runs after linking but before the move, so a catalogue that breaks its own rules is not
    // taken over.
    DataError own = read.Check();
    if (own.HasError()) {
        error = own;
        return false;
    }
    // Rows refer to each other by address, so the lists move over whole.
    skills = std::move(read.skills);
    // Moving a vector of unique_ptr leaves the rows where they are in memory, so the links made
    // above stay valid. The former rows are destroyed, and pointers to them must no longer be
    // used.
    effects = std::move(read.effects);
    skillTypes = std::move(read.skillTypes);
    skillTables = std::move(read.skillTables);
    return true;
}

DataError SkillDataDictionary::Check() const {
    const std::string file = FILE;
    // Keys are tested first because lookups return the first match: a second row with the same key
    // could not be reached by it.
    if (auto e = DataRules::CheckRowKeys(file + " skillTypes", skillTypes)) return e;
    if (auto e = DataRules::CheckRowKeys(file + " effects", effects)) return e;
    if (auto e = DataRules::CheckRowKeys(file + " skills", skills)) return e;
    if (auto e = DataRules::CheckRowKeys(file + " skillTables", skillTables)) return e;
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i]->maxStack < 1)
            return DataError::Make(file + " effects", DataRules::Label(effects, i), "maxStack", "must be at least 1");
    }
    for (size_t i = 0; i < skillTables.size(); ++i) {
        const auto& t = *skillTables[i];
        for (size_t k = 0; k < t.skills.size(); ++k) {
            // Tables keep code ids and take no part in linking, so their names are tested here. A
            // table with no skills passes.
            if (!GetSkill(t.skills[k]))
                return DataError::Make(file + " skillTables", DataRules::Label(skillTables, i),
                                       "skills[" + std::to_string(k) + "]", "names no skill \"" + t.skills[k] + "\"");
        }
    }
    return {};
}
