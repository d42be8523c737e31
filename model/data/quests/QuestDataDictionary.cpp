/*
 * Holds the quest definitions, picks the next one for a hero's board and registers the checks on
 * the loaded rows. ReadData fills quests through KindFactory, so each definition is an object of
 * its own kind class. The pick expands the definitions into workList_, takes out those already on
 * the board and then draws by weight. The pointers it hands out are owned by quests and stay valid
 * only as long as that list keeps its objects.
 */
#include "model/data/quests/QuestDataDictionary.h"

#include <algorithm>

#include "core/data/DataChecks.h"
#include "core/data/DataReader.h"
#include "core/data/DataRules.h"
#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/quests/QuestCollectKinds.h"
#include "model/data/quests/QuestEventKinds.h"
#include "model/data/quests/QuestKillKinds.h"
#include "model/hero/quests/HeroQuest.h"
#include "platform/random/Random.h"

// Linear search in file order, so when two rows share an Id the earlier one wins.
QuestData* QuestDataDictionary::Get(int id) const {
    for (const auto& q : quests)
        if (q->Id() == id) return q.get();
    return nullptr;
}

QuestData* QuestDataDictionary::Get(const std::string& codeId) const {
    for (const auto& q : quests)
        if (q->CodeId() == codeId) return q.get();
    return nullptr;
}

// The number of copies is the number of times a quest may stand on the board at once. A maximum of
// 2 gives two entries side by side, and a maximum of 0 keeps the definition out of the pick.
void QuestDataDictionary::FetchListQuestAvailable(std::vector<QuestData*>& list) const {
    list.clear();
    for (const auto& q : quests)
        for (int i = 0; i < q->Maximum_allowed(); ++i) list.push_back(q.get());
}

// Not const because it rebuilds workList_. A second pick started before this one returns would
// overwrite the list being walked.
QuestData* QuestDataDictionary::GetRandomQuestData(const HeroQuest* hQuest) {
    if (!hQuest) {
        if (quests.empty()) return nullptr;
        // Without a board both chance and maximum_allowed are ignored. The upper bound of Range is
        // excluded, so size() itself is never used as an index.
        return quests[static_cast<std::size_t>(Random::Range(0, static_cast<int>(quests.size())))].get();
    }
    FetchListQuestAvailable(workList_);
    for (int slot = 1; slot <= HeroQuest::SLOT_COUNT; ++slot) {
        const Quest* quest = hQuest->GetQuest(slot);
        // An empty slot, or a quest without a definition, uses up no allowance.
        if (!quest || !quest->Data()) continue;
        // One copy goes per quest on the board: with a maximum of 2 and one such quest active, one
        // copy is left. If no copy is left to remove, the slot changes nothing.
        auto it = std::find(workList_.begin(), workList_.end(), quest->Data());
        if (it != workList_.end()) workList_.erase(it);
    }
    if (workList_.empty()) return nullptr;
    long long sum = 0;
    // Each remaining copy adds its full chance, so a quest with chance 10 and two copies left
    // weighs 20. The sum is 64-bit and is capped below, because Range takes an int.
    for (const QuestData* q : workList_) sum += std::max(0, q->Chance());
    const int draw = Random::Range(0, static_cast<int>(std::min<long long>(sum, 2147483647)));
    long long running = 0;
    for (QuestData* q : workList_) {
        running += std::max(0, q->Chance());
        // The comparison must be strict. With chances 10, 30 and 60 the draw lies in 0..99: 0..9
        // takes the first, 10..39 the second and 40..99 the third.
        if (running > draw) return q;
    }
    // Reached when no running total exceeds the draw, as when all chances are 0.
    return workList_.back();
}

// The names must match the "type" values of the rows. A new kind class has to be registered here
// before a row can use it.
TypeFactory<QuestData> QuestDataDictionary::KindFactory() {
    TypeFactory<QuestData> f;
    f.Register<QuestData>("QuestData");
    f.Register<Quest_CollectMiscItem>("Quest_CollectMiscItem");
    f.Register<Quest_CollectShopItem>("Quest_CollectShopItem");
    f.Register<Quest_KillMonster>("Quest_KillMonster");
    f.Register<Quest_KillMonster_Weak>("Quest_KillMonster_Weak");
    f.Register<Quest_KillMonsterMap_Weak>("Quest_KillMonsterMap_Weak");
    f.Register<Quest_ParticipateArena>("Quest_ParticipateArena");
    f.Register<Quest_ForgeItemSuccess>("Quest_ForgeItemSuccess");
    f.Register<Quest_CompleteInstance>("Quest_CompleteInstance");
    return f;
}

bool QuestDataDictionary::ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) {
    return ReadDataRows(doc, file, quests, KindFactory(), error);
}

namespace {

// The collect kinds count stones or props only: their items must be one of those.
DataError CheckCollectable(const std::string& label, const std::string& field, const std::string& codeId) {
    // A missing item dictionary counts as a failure too, since nothing could then be resolved.
    const ItemDataDictionary* items = Datas::TryGetDict<ItemDataDictionary>();
    if (!items || (!items->GetStoneData(codeId) && !items->GetPropData(codeId)))
        return DataError::Make(QuestDataDictionary::kFile, label, field, "no stone or prop has code id " + codeId);
    return {};
}

}  // namespace

// The lambdas capture this and read quests when they run, not when they are added, so the
// dictionary must outlive the checks. Each check reports only the first bad row it meets.
void QuestDataDictionary::AddChecks(DataChecks& checks) const {
    checks.Add("quest keys", [this] { return DataRules::CheckRowKeys(kFile, quests); });
    checks.Add("quest weights and counts", [this]() -> DataError {
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const QuestData& q = *quests[i];
            // The pick clamps a negative chance to 0, so without this check the bad value would go
            // unnoticed.
            if (q.Chance() < 0) return DataError::Make(kFile, DataRules::Label(quests, i), "chance", "is negative");
            if (q.Maximum_allowed() < 0)
                return DataError::Make(kFile, DataRules::Label(quests, i), "maximum_allowed", "is negative");
            if (DataRules::HasSaveSeparator(q.Track_key()))
                return DataError::Make(kFile, DataRules::Label(quests, i), "track_key", "holds one of , ; | # @@");
        }
        return {};
    });
    checks.Add("quest collectables resolve", [this]() -> DataError {
        for (std::size_t i = 0; i < quests.size(); ++i) {
            const std::string label = DataRules::Label(quests, i);
            // Only the two collect kinds refer to items, so rows of other kinds pass through
            // untested.
            if (const auto* misc = dynamic_cast<const Quest_CollectMiscItem*>(quests[i].get())) {
                if (misc->Collectables().empty()) return DataError::Make(kFile, label, "collectables", "lists no item");
                for (std::size_t c = 0; c < misc->Collectables().size(); ++c)
                    if (DataError e = CheckCollectable(label, "collectables[" + std::to_string(c) + "].id",
                                                       misc->Collectables()[c].id))
                        return e;
            } else if (const auto* shop = dynamic_cast<const Quest_CollectShopItem*>(quests[i].get())) {
                if (DataError e = CheckCollectable(label, "collectable.id", shop->GetItemId())) return e;
            }
        }
        return {};
    });
}
