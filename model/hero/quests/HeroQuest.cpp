#include "model/hero/quests/HeroQuest.h"

#include "core/data/Datas.h"
#include "core/serializers/TextFields.h"
#include "model/data/quests/QuestData.h"
#include "model/data/quests/QuestDataDictionary.h"
#include "model/hero/quests/QuestCreator.h"
#include "platform/log/Log.h"

HeroQuest& HeroQuest::operator=(const HeroQuest& other) {
    if (this == &other) return *this;
    for (int i = 0; i < SLOT_COUNT; ++i) slots[i] = other.slots[i] ? std::make_unique<Quest>(*other.slots[i]) : nullptr;
    stackRemaining = other.stackRemaining;
    currentTime = other.currentTime;
    nextStackTime = other.nextStackTime;
    isUnlock = other.isUnlock;
    return *this;
}

Quest* HeroQuest::GetQuest(int slot) const { return slot >= 1 && slot <= SLOT_COUNT ? slots[slot - 1].get() : nullptr; }

void HeroQuest::SetQuest(int slot, std::unique_ptr<Quest> quest) {
    if (slot >= 1 && slot <= SLOT_COUNT) slots[slot - 1] = std::move(quest);
}

void HeroQuest::SerializeQuestObject(const Quest* q, std::string& builder) {
    if (!q) {
        builder += '0';
        return;
    }
    const int fields[] = {q->isClaimed ? 1 : 0, q->dataId,         q->questLevel,  q->goldReward, q->gemReward,
                          q->expReward,         q->soulReward,     q->value_1,     q->value_2,    q->value_3,
                          q->value_4,           q->CurrentValue(), q->maximumValue};
    builder += '1';
    for (int value : fields) {
        builder += ',';
        builder += std::to_string(value);
    }
}

void HeroQuest::Serialize(std::string& builder) const {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        SerializeQuestObject(slots[i].get(), builder);
        builder += ',';
    }
    builder += std::to_string(stackRemaining);
    builder += ',';
    builder += std::to_string(currentTime);
    builder += ',';
    builder += std::to_string(nextStackTime);
    builder += isUnlock ? ",1" : ",0";
}

bool HeroQuest::DeserializeQuestObject(const std::vector<std::string>& f, std::size_t& index,
                                       std::unique_ptr<Quest>& out, std::string* error) {
    int tag = 0;
    if (!TextFields::ReadInt(f, index, tag, error, "quest slot")) return false;
    if (tag == 0) {
        out.reset();
        index += 1;
        return true;
    }
    std::unique_ptr<Quest> q = QuestCreator::Pool().GetFromPool();
    std::size_t i = index + 1;
    int progress = 0;
    if (!TextFields::ReadFlag(f, i++, q->isClaimed, error, "quest claimed") ||
        !TextFields::ReadInt(f, i++, q->dataId, error, "quest definition") ||
        !TextFields::ReadInt(f, i++, q->questLevel, error, "quest level") ||
        !TextFields::ReadInt(f, i++, q->goldReward, error, "quest gold") ||
        !TextFields::ReadInt(f, i++, q->gemReward, error, "quest gems") ||
        !TextFields::ReadInt(f, i++, q->expReward, error, "quest experience") ||
        !TextFields::ReadInt(f, i++, q->soulReward, error, "quest souls") ||
        !TextFields::ReadInt(f, i++, q->value_1, error, "quest value 1") ||
        !TextFields::ReadInt(f, i++, q->value_2, error, "quest value 2") ||
        !TextFields::ReadInt(f, i++, q->value_3, error, "quest value 3") ||
        !TextFields::ReadInt(f, i++, q->value_4, error, "quest value 4") ||
        !TextFields::ReadInt(f, i++, progress, error, "quest progress") ||
        !TextFields::ReadInt(f, i++, q->maximumValue, error, "quest target"))
        return false;
    index = i;
    const QuestDataDictionary* quests = Datas::TryGetDict<QuestDataDictionary>();
    QuestData* definition = quests ? quests->Get(q->dataId) : nullptr;
    if (!definition) {
        Log::Warning("Quest board: dropped a stored quest of unknown definition " + std::to_string(q->dataId));
        out.reset();
        return true;
    }
    q->SetData(definition);
    q->SetCurrentValue(progress);
    out = std::move(q);
    return true;
}

bool HeroQuest::Deserialize(const std::string& text, std::string* error) {
    const auto f = TextFields::Split(text, ',');
    std::size_t index = 0;
    for (auto& slot : slots)
        if (!DeserializeQuestObject(f, index, slot, error)) return false;
    return TextFields::ReadInt(f, index, stackRemaining, error, "quest stack") &&
           TextFields::ReadInt64(f, index + 1, currentTime, error, "quest current time") &&
           TextFields::ReadInt64(f, index + 2, nextStackTime, error, "quest next stack time") &&
           TextFields::ReadFlag(f, index + 3, isUnlock, error, "quest upgrade");
}

namespace {

template <class Hook>
void ForEachFilledSlot(const std::unique_ptr<Quest> (&slots)[HeroQuest::SLOT_COUNT], Hook hook) {
    for (const auto& slot : slots)
        if (slot && slot->Data()) hook(*slot->Data(), *slot);
}

}  // namespace

void HeroQuest::QuestCallback_CollectMiscItem(int miscItemId) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_CollectMiscItem(miscItemId, q); });
}

void HeroQuest::QuestCallback_ForgeItem(bool success) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_ForgeItem(success, q); });
}

void HeroQuest::QuestCallback_KillMonster(int monsterId) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_KillMonster(monsterId, q); });
}

void HeroQuest::QuestCallback_KillMonsterMap(int mapId) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_KillMonsterMap(mapId, q); });
}

void HeroQuest::QuestCallback_ParticipateArena(bool isWin) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_ParticipateArena(isWin, q); });
}

void HeroQuest::QuestCallback_CompleteInstance(int instanceId) {
    ForEachFilledSlot(slots, [&](QuestData& d, Quest& q) { d.QuestCallback_CompleteInstance(instanceId, q); });
}
