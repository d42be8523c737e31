#pragma once
// The quest definitions (Data/Quests.json, one row per definition, its "type" naming
// the kind class) and the weighted pick of the next quest for the board.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "core/data/TypeFactory.h"
#include "model/data/quests/QuestData.h"

class HeroQuest;

class QuestDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kFile = "Data/Quests.json";

    std::vector<std::unique_ptr<QuestData>> quests;
    const std::vector<std::unique_ptr<QuestData>>& Quests() const { return quests; }
    std::vector<std::unique_ptr<QuestData>>& Quests() { return quests; }

    // The first definition with that Id or code id; null when none.
    QuestData* Get(int id) const;
    QuestData* Get(const std::string& codeId) const;

    // Clears the list, then adds every definition maximum_allowed times in a row.
    void FetchListQuestAvailable(std::vector<QuestData*>& list) const;
    // The weighted pick over the definitions not yet at their maximum on the board;
    // null when there is no candidate. Without a board, a uniform pick.
    QuestData* GetRandomQuestData(const HeroQuest* hQuest);

    static TypeFactory<QuestData> KindFactory();

    std::vector<std::string> DataFiles() const override { return {kFile}; }
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

private:
    // Scratch list of the pick (a pick is not re-entrant).
    std::vector<QuestData*> workList_;
};
