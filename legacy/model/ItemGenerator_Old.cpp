/*
 * Rolls equipment from a template and raises items already made. Both forge calls start with
 * StartRoll, which begins the builder and fills the base properties; when extras are due,
 * RollExtras draws distinct stats from the pool that FetchAllAvaiableOptions builds, and Build
 * ends the roll. EnhanceItem and UpgradeItem change an item in place after a draw against its
 * chance. The builder, property lists and pool are reused members, so rolls on one generator must
 * not overlap.
 */
#include "legacy/model/ItemGenerator_Old.h"

#include "core/data/DataReader.h"
#include "core/data/Datas.h"
#include "legacy/model/ItemDatabase.h"
#include "legacy/model/LegacyMath.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

using LegacyMath::Truncate;

void ItemOptionCount::Read(DataReader& r) {
    r.Field("optionCount", optionCount);
    r.Field("chance", chance);
}

// Walks the running total of the weights until it passes the draw. With weights 60, 30 and 10, a
// draw of 75 is not below 60 but is below 90, so the second entry is picked.
const ItemOptionCount* ItemOptionCountChance::GetOptionCount() const {
    if (optionCounts.empty()) return nullptr;
    // 64 bits wide, because adding int weights could overflow an int.
    long long sum = 0;
    for (const auto& o : optionCounts) sum += o.chance;
    if (sum <= 0) return nullptr;
    const int draw = Random::Range(0, static_cast<int>(std::min<long long>(sum, 0x7fffffff)));
    long long running = 0;
    for (const auto& o : optionCounts) {
        running += o.chance;
        if (draw < running) return &o;
    }
    return nullptr;
}

void ItemOptionCountChance::Read(DataReader& r) {
    r.Field("minILevel", minILevel);
    r.Field("optionCounts", optionCounts);
}

void ItemGenerator_Old::Read(DataReader& r) {
    r.Field("statForceValues", statForceValues);
    r.Field("optionCountChances", optionCountChances);
}

const ItemDatabase* ItemGenerator_Old::Database() const {
    return database ? database : Datas::TryGetDict<ItemDatabase>();
}

// Relies on the ascending order: with starts 1, 10 and 20, level 15 gives the second bracket. The
// first start is not compared, so a level below it still gets the first bracket.
const ItemOptionCountChance* ItemGenerator_Old::BracketFor(int ilevel) const {
    if (optionCountChances.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < optionCountChances.size(); ++i)
        if (ilevel < optionCountChances[i + 1].minILevel) return &optionCountChances[i];
    return &optionCountChances.back();
}

int ItemGenerator_Old::GetItemOptionChance(int ilevel) const {
    const ItemOptionCountChance* bracket = BracketFor(ilevel);
    if (!bracket) return 1;
    if (const ItemOptionCount* o = bracket->GetOptionCount()) return o->optionCount;
    // back() has an element here, because BracketFor gives a bracket only when the list is not
    // empty.
    if (const ItemOptionCount* o = optionCountChances.back().GetOptionCount()) return o->optionCount;
    return 1;
}

int ItemGenerator_Old::GetMaxOptionChanceWithLevel(int ilevel) const {
    const ItemOptionCountChance* bracket = BracketFor(ilevel);
    return bracket ? bracket->GetMaxOptionCount() : 1;
}

// Rebuilds the pool from scratch, since rolls remove what they draw from it.
void ItemGenerator_Old::FetchAllAvaiableOptions(int iLevel) {
    cacheListForge.clear();
    for (const auto& s : statForceValues)
        if (s.minILevelUnlock <= iLevel) cacheListForge.push_back(s);
}

// Has to precede RollExtras, which appends to the extra list cleared here.
bool ItemGenerator_Old::StartRoll(int templateId, int iLevel) {
    const ItemDatabase* db = Database();
    const ItemTemplate* t = db ? db->templateDatabase().GetTemplate(templateId) : nullptr;
    if (!t) {
        Log::Error("Item generator: no item template " + std::to_string(templateId));
        return false;
    }
    const int ilevel = iLevel % 11;
    const int grade = iLevel / 10 + (ilevel % 10 != 0 ? 1 : 0);
    itemBuilder.CreateItem().SetTemplateId(templateId).SetItemLevel(ilevel).SetItemGrade(grade);
    baseProperties.clear();
    extraProperties.clear();
    for (const TemplateStat& s : t->baseStats) {
        // Level 1 gives the plain range: min 3 with minPerLevel 2 starts at 11 for iLevel 5.
        const int lo = s.min + (iLevel - 1) * s.minPerLevel;
        const int hi = s.max + (iLevel - 1) * s.maxPerLevel;
        baseProperties.emplace_back(s.statId, Random::Range(lo, hi));
    }
    return true;
}

// f and d are drawn once for all extras, x anew for each. With f 20 and d 10, points is 200, and
// an x of 0.5 passes 100 on. An n above the pool size ends when the pool is empty.
bool ItemGenerator_Old::RollExtras(int n, int iLevel, int fMin, int fMax, float xMin, float xMax) {
    FetchAllAvaiableOptions(iLevel);
    const int f = Random::Range(fMin, fMax);
    const int d = Random::Range(1, iLevel);
    const int points = f * d;
    const ItemDatabase* db = Database();
    for (int i = 0; i < n && !cacheListForge.empty(); ++i) {
        const int index = Random::Range(0, static_cast<int>(cacheListForge.size()));
        const ItemStatForgeValue entry = cacheListForge[static_cast<std::size_t>(index)];
        const ItemStatInfo* stat = db ? db->statDatabase().GetStat(entry.itemStatId) : nullptr;
        if (!stat) {
            Log::Error("Item generator: no stat definition " + std::to_string(entry.itemStatId));
            return false;
        }
        const float x = Random::Range(xMin, xMax);
        extraProperties.emplace_back(entry.itemStatId,
                                     stat->GetStatAmountByValue(Truncate(static_cast<float>(points) * x)));
        cacheListForge.erase(cacheListForge.begin() + index);  // never the same stat twice
    }
    return true;
}

std::optional<ItemEquipmentData> ItemGenerator_Old::ForgeItemFromMonster(int templateId, int iLevel,
                                                                         int magicFindValue) {
    if (!StartRoll(templateId, iLevel)) return std::nullopt;
    const int r = Random::Range(0, 2000);
    // Extras come in half of the 2000 outcomes at magic find 0, in three quarters at 500, and in
    // all of them from 1000 up.
    if (r < magicFindValue + 1000) {
        const int n = GetItemOptionChance(iLevel);
        if (!RollExtras(n, iLevel, 5, 45, 0.5f, 0.75f)) return std::nullopt;
        itemBuilder.SetExtraProperties(extraProperties);
    }
    itemBuilder.SetBaseProperties(baseProperties);
    return itemBuilder.Build();
}

std::optional<ItemEquipmentData> ItemGenerator_Old::ForgeCustomizeItem(int templateId, int iLevel, int minOption,
                                                                       int maxOption) {
    if (!StartRoll(templateId, iLevel)) return std::nullopt;
    // The integer range leaves out its upper end, so 1 is added to let maxOption itself be drawn.
    const int n = Random::Range(minOption, maxOption + 1);
    if (!RollExtras(n, iLevel, 10, 50, 0.05f, 0.85f)) return std::nullopt;
    itemBuilder.SetExtraProperties(extraProperties);
    itemBuilder.SetBaseProperties(baseProperties);
    return itemBuilder.Build();
}

// Each grade passed costs ten steps and widens the step by 0.12. Grade 3 at level 5 loses 2.5,
// then 3.7, then 4 times 0.49, which leaves about 91.84.
float ItemGenerator_Old::getItemEnhanceChance(const ItemEquipmentData& item) {
    float chance = 100.0f;
    float step = 0.25f;
    for (int g = 1; g < item.iGrade; ++g) {
        for (int i = 0; i < 10; ++i) chance -= step;
        step += 0.12f;
    }
    for (int l = 1; l < item.ilevel; ++l) chance -= step;
    return chance;
}

// The loss per grade grows by 1.5, so grades 1 to 4 give 100, 97.5, 93.5 and 88.
float ItemGenerator_Old::getItemUpgradeChance(const ItemEquipmentData& item) {
    float chance = 100.0f;
    for (int g = 1; g < item.iGrade; ++g) chance -= 2.5f + 1.5f * static_cast<float>(g - 1);
    return chance;
}

bool ItemGenerator_Old::EnhanceItem(ItemEquipmentData& item) {
    const ItemDatabase* db = Database();
    const ItemTemplate* t = db ? db->templateDatabase().GetTemplate(item.templateId) : nullptr;
    const std::size_t baseCount = item.basePs ? item.basePs->size() : 0;
    // Base properties pair with template stats by position, so a shorter template would be indexed
    // past its end.
    if (!t || t->baseStats.size() < baseCount) {
        Log::Error("Item generator: item " + std::to_string(item.templateId) + " cannot be enhanced");
        return false;
    }
    if (!(Random::Range(0.0f, 100.0f) < getItemEnhanceChance(item))) return false;
    for (std::size_t i = 0; i < baseCount; ++i)
        (*item.basePs)[i].value += Random::Range(t->baseStats[i].min, t->baseStats[i].max + 1);
    item.ilevel += 1;
    return true;
}

bool ItemGenerator_Old::UpgradeItem(ItemEquipmentData& item) {
    if (!(Random::Range(0.0f, 100.0f) < getItemUpgradeChance(item))) return false;
    const ItemDatabase* db = Database();
    const int n = item.extraOptionCount();
    // Two extras at grade 3 give 100 - 52 + 18 = 66 percent; six or more rule out another.
    if (n <= 5 && Random::Range(0.0f, 100.0f) < static_cast<float>(100 - 26 * n + 6 * item.iGrade)) {
        const int level2 = item.ilevel + 10 * item.iGrade - 10;
        FetchAllAvaiableOptions(level2);
        while (!cacheListForge.empty()) {
            const int index = Random::Range(0, static_cast<int>(cacheListForge.size()));
            const ItemStatForgeValue entry = cacheListForge[static_cast<std::size_t>(index)];
            // Removed before the ownership test, so the continue below still shrinks the pool and
            // the loop ends. entry is a copy and outlives the erase.
            cacheListForge.erase(cacheListForge.begin() + index);
            if (item.extraPs) {
                bool has = false;
                for (const auto& p : *item.extraPs) has = has || p.propertyId == entry.itemStatId;
                if (has) continue;
            }
            const int c = Random::Range(5, 45);
            const int d = Random::Range(1, level2);
            const float x = Random::Range(0.05f, 0.85f);
            const ItemStatInfo* stat = db ? db->statDatabase().GetStat(entry.itemStatId) : nullptr;
            const int value = stat ? stat->GetStatAmountByValue(Truncate(x * static_cast<float>(c * d))) : 0;
            if (!item.extraPs) item.extraPs.emplace();
            item.extraPs->emplace_back(entry.itemStatId, value);
            break;
        }
    }
    if (item.extraPs) {
        // Also raises an extra added just above. It reads the item's level, so it must run before
        // the reset to 1.
        for (auto& p : *item.extraPs) {
            const int c = Random::Range(10, 50);
            const int d = Random::Range(1, item.ilevel);
            const float x = Random::Range(0.05f, 0.75f);
            const ItemStatInfo* stat = db ? db->statDatabase().GetStat(p.propertyId) : nullptr;
            if (stat) p.value += stat->GetStatAmountByValue(Truncate(x * static_cast<float>(c * d)));
        }
    }
    item.ilevel = 1;
    item.iGrade += 1;
    return true;
}
