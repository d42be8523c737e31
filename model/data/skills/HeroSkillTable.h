#pragma once
// One skill tree of a hero class: a caption, a description and skill code ids in display order.
#include <string>
#include <vector>

class DataReader;

class HeroSkillTable {
public:
    int id = 0;
    std::string codeId;
    std::string tableName;
    std::string tableDesc;
    std::vector<std::string> skills;

    int Id() const { return id; }
    const std::string& CodeId() const { return codeId; }
    const std::string& TableName() const { return tableName; }
    const std::string& TableDesc() const { return tableDesc; }
    const std::vector<std::string>& Skills() const { return skills; }

    void Read(DataReader& reader);
};
