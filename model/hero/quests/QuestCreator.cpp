/*
 * Makes quests ready for use: a definition, given directly or looked up by id, is bound to a
 * cleared quest, which is then set up for the hero level. Pool registers the creator when needed
 * and hands out the instance held by the utility registry. Quests given to AddToPoll wait in a
 * list and are reused, oldest first, before a new one is allocated.
 */
#include "model/hero/quests/QuestCreator.h"

#include "core/data/Datas.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/data/quests/QuestData.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/hero/HeroInfoBuilder.h"
#include "platform/log/Log.h"

void QuestCreator::Register() {
    // Creators are wiring: they survive engine resets, so once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<QuestCreator>(UtilsId::QUEST_CREATOR);
    UtilsCenter::SetCreator<HeroInfoBuilder>(UtilsId::HERO_INFO_BUILDER);
}

QuestCreator& QuestCreator::Pool() {
    Register();
    if (QuestCreator* creator = UtilsCenter::Get<QuestCreator>(UtilsId::QUEST_CREATOR)) return *creator;
    // Only when another creator was plugged in under the id: keep working, loudly.
    static QuestCreator fallback;
    Log::Error("Quest creator: the utility registry holds no quest creator");
    return fallback;
}

std::unique_ptr<Quest> QuestCreator::CreateQuestFromQuestData(QuestData* qdata, int heroLevel) {
    if (!qdata) {
        Log::Error("Quest creator: no definition to create a quest from");
        return nullptr;
    }
    std::unique_ptr<Quest> quest = GetFromPool();
    // Must come before Init, which works through the definition.
    quest->SetData(qdata);
    quest->Init(heroLevel);
    return quest;
}

std::unique_ptr<Quest> QuestCreator::CreateQuestFromQuestData(int qId, int heroLevel) {
    const QuestDataDictionary* quests = Datas::GetDict<QuestDataDictionary>();
    // Without a dictionary the other overload gets null, logs it and returns null.
    return CreateQuestFromQuestData(quests ? quests->Get(qId) : nullptr, heroLevel);
}

std::unique_ptr<Quest> QuestCreator::GetFromPool() {
    if (spares_.empty()) return std::make_unique<Quest>();
    std::unique_ptr<Quest> quest = std::move(spares_.front());
    spares_.erase(spares_.begin());
    // Cleared on the way out, so AddToPoll can take a quest in any state.
    quest->Reset();
    return quest;
}

void QuestCreator::AddToPoll(std::unique_ptr<Quest> quest) {
    if (quest) spares_.push_back(std::move(quest));
}
