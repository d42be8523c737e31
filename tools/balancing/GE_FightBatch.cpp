#include "tools/balancing/GE_FightBatch.h"

#include <climits>
#include <cmath>

#include "combat/CombatManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"

int GE_FightBatch::Bounded(int count) {
    if (count <= 0) return DEFAULT_FIGHTS;
    if (count > MAX_FIGHTS) {
        Log::Warning("A batch runs at most " + std::to_string(MAX_FIGHTS) + " fights; " + std::to_string(count) +
                     " asked");
        return MAX_FIGHTS;
    }
    return count;
}

int GE_FightBatch::ParseCount(const std::string& text) {
    return Bounded(GE_PanelMain_Combat_HeroEdit::ParseWhole(text));
}

float GE_FightBatch::EstimateSeconds(int64_t tickSum, int64_t attackSum, int fights) {
    return static_cast<float>(tickSum) * CombatManager::TICK_DELTA + 0.7f * static_cast<float>(attackSum) +
           0.5f * static_cast<float>(fights);
}

std::string GE_FightBatch::TimeText(float t) {
    const int hours = static_cast<int>(t / 3600.0f);
    const int minutes = static_cast<int>(t - static_cast<float>(hours) * 3600.0f) / 60;
    const float seconds = std::fmod(t, 60.0f);
    return Str::Format("{0}:{1}:{2:F2}", hours, minutes, seconds);
}

GE_FightBatchResult GE_FightBatch::Run(CombatManager& cb, int count, const std::function<void(int, int)>& progress) {
    GE_FightBatchResult r;
    const int n = Bounded(count);
    r.fights = n;
    r.keyVals = {{"total", 0}, {"win", 0}};
    auto add = [&r](const std::string& key, int value) {
        for (auto& kv : r.keyVals)
            if (kv.first == key) {
                kv.second += value;
                return;
            }
        r.keyVals.emplace_back(key, value);
    };
    for (int i = 0; i < n; ++i) {
        const int seed = Random::Range(INT_MIN, INT_MAX);
        const int result = cb.SimulateCombat(seed, TIME_LIMIT);
        r.tickSum += cb.GetCombatTimeTick();
        r.attackSum += cb.waitAttack;
        if (result == CombatManager::ATTACKER_WIN) r.keyVals[1].second += 1;
        r.keyVals[0].second += 1;
        for (const auto& [key, value] : cb.AtkEvents()) add(key, value);
        if (progress) progress(i + 1, n);
    }
    r.seconds = EstimateSeconds(r.tickSum, r.attackSum, n);
    return r;
}

GE_PropertyRows GE_FightBatchResult::Rows() const {
    GE_PropertyRows rows;
    rows.push_back(GE_PropertyRow::Of("Total time", GE_FightBatch::TimeText(seconds)));
    for (const auto& [key, value] : keyVals) rows.push_back(GE_PropertyRow::Of(key, value));
    return rows;
}
