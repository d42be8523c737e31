#pragma once
// The skill catalogue: skill definitions, status-effect definitions, skill types and
// the hero classes' skill tables, each list in data order, found by id or code id
// (first match wins, null when none). Read from "Data/Skills.json", an object with the
// lists "skillTypes", "effects", "skills" and "skillTables"; polymorphic rows name their
// class in "type".
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "core/data/TypeFactory.h"
#include "model/data/skills/EffectData.h"
#include "model/data/skills/HeroSkillTable.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"

class SkillDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* FILE = "Data/Skills.json";

    const std::vector<std::unique_ptr<SkillData>>& Skills() const { return skills; }
    const std::vector<std::unique_ptr<EffectData>>& Effects() const { return effects; }
    const std::vector<std::unique_ptr<SkillType>>& SkillTypes() const { return skillTypes; }
    const std::vector<std::unique_ptr<HeroSkillTable>>& SkillTables() const { return skillTables; }

    const SkillData* GetSkill(int id) const;
    const SkillData* GetSkill(const std::string& codeId) const;
    const EffectData* GetEffect(int id) const;
    const EffectData* GetEffect(const std::string& codeId) const;
    const SkillType* GetSkillType(int id) const;
    const SkillType* GetSkillType(const std::string& codeId) const;
    const HeroSkillTable* GetSkillTable(int id) const;
    const HeroSkillTable* GetSkillTable(const std::string& codeId) const;

    // The classes a row's "type" may name.
    static TypeFactory<SkillData> SkillFactory();
    static TypeFactory<EffectData> EffectFactory();

    std::vector<std::string> DataFiles() const override { return {FILE}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

    // The catalogue's own rules (keys unique, references resolved, tables naming skills).
    DataError Check() const;

    std::vector<std::unique_ptr<SkillData>> skills;
    std::vector<std::unique_ptr<EffectData>> effects;
    std::vector<std::unique_ptr<SkillType>> skillTypes;
    std::vector<std::unique_ptr<HeroSkillTable>> skillTables;
};
