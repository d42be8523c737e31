#pragma once
// The quest board of the user record (third section of the user text): five slots,
// each "0" (empty) or fourteen fields "1,claimed,definition,level,gold,gem,exp,soul,
// v1,v2,v3,v4,progress,target", then "stack,currentTime,nextStackTime,upgraded".
// The rules of taking, refilling and claiming are in QuestBoard.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/serializers/SerializeComponent.h"
#include "model/hero/quests/Quest.h"

class HeroQuest : public SerializeComponent {
public:
    static constexpr int SLOT_COUNT = 5;

    HeroQuest() = default;
    HeroQuest(const HeroQuest& other) { *this = other; }
    HeroQuest& operator=(const HeroQuest& other);

    // Slots 1 to 5; null for an empty slot or a number out of range.
    Quest* GetQuest(int slot) const;
    void SetQuest(int slot, std::unique_ptr<Quest> quest);
    Quest* Quest_1() const { return slots[0].get(); }
    Quest* Quest_2() const { return slots[1].get(); }
    Quest* Quest_3() const { return slots[2].get(); }
    Quest* Quest_4() const { return slots[3].get(); }
    Quest* Quest_5() const { return slots[4].get(); }

    int StackRemaining() const { return stackRemaining; }
    void SetStackRemaining(int value) { stackRemaining = value; }
    int64_t CurrentTime() const { return currentTime; }
    void SetCurrentTime(int64_t value) { currentTime = value; }
    int64_t NextStackTime() const { return nextStackTime; }
    void SetNextStackTime(int64_t value) { nextStackTime = value; }
    bool IsUpgrade() const { return isUnlock; }
    void SetIsUpgrade(bool value) { isUnlock = value; }

    void Serialize(std::string& builder) const override;
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

    static void SerializeQuestObject(const Quest* q, std::string& builder);
    // Reads one slot at index and moves index past it; false when it cannot be read.
    // A quest whose definition no longer exists is dropped (the slot reads empty).
    static bool DeserializeQuestObject(const std::vector<std::string>& fields, std::size_t& index,
                                       std::unique_ptr<Quest>& out, std::string* error);

    // Progress hooks: each filled slot, 1 to 5, claimed ones too, passes the event to
    // its definition. They do not save; the callers save the user record.
    void QuestCallback_CollectMiscItem(int miscItemId);
    void QuestCallback_ForgeItem(bool success);
    void QuestCallback_KillMonster(int monsterId);
    void QuestCallback_KillMonsterMap(int mapId);
    void QuestCallback_ParticipateArena(bool isWin);
    void QuestCallback_CompleteInstance(int instanceId);

    std::unique_ptr<Quest> slots[SLOT_COUNT];
    int stackRemaining = 0;
    int64_t currentTime = 0;
    int64_t nextStackTime = 0;
    bool isUnlock = false;
};
