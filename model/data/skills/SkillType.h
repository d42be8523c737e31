#pragma once
// A display type of skills: its name and the icon borders on the screens and in fights.
// Where a skill may be equipped is decided by its definition class, not by this row.
#include <string>

class DataReader;

class SkillType {
public:
    static constexpr int PASSIVE = 1;
    static constexpr int ACTIVE = 2;
    static constexpr int AUTO_CAST = 3;
    static constexpr int TRIGGER = 4;

    int id = 0;
    std::string codeId;
    std::string typeName;
    std::string borderIconUI;
    std::string borderIconCombat;

    int Id() const { return id; }
    const std::string& CodeId() const { return codeId; }
    const std::string& TypeName() const { return typeName; }
    const std::string& BorderIconUI() const { return borderIconUI; }
    const std::string& BorderIconCombat() const { return borderIconCombat; }

    void Read(DataReader& reader);
};
