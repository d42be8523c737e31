#pragma once
// The quest factory, a shared utility (UtilsId::QUEST_CREATOR). It keeps a list of
// spare quests; the game never returns any, so every request makes a new quest.
#include <memory>
#include <vector>

#include "core/utils/IUtils.h"
#include "model/hero/quests/Quest.h"

class QuestData;

class QuestCreator : public IUtils {
public:
    // Plugs the quest creator and the hero info builder into the utility registry.
    // Safe to call any number of times.
    static void Register();
    // The registered instance (registering it when needed).
    static QuestCreator& Pool();

    // A cleared quest bound to the definition and set up for the hero level; null
    // (logged) without a definition.
    std::unique_ptr<Quest> CreateQuestFromQuestData(QuestData* qdata, int heroLevel);
    // The same with the definition of that id.
    std::unique_ptr<Quest> CreateQuestFromQuestData(int qId, int heroLevel);
    // A spare quest, cleared, or a new one.
    std::unique_ptr<Quest> GetFromPool();
    void AddToPoll(std::unique_ptr<Quest> quest);

    std::size_t SpareCount() const { return spares_.size(); }

private:
    std::vector<std::unique_ptr<Quest>> spares_;
};
