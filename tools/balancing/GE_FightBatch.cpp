/*
 * Turns a requested fight count into a bounded batch, runs it and shapes the totals for display.
 * Run leaves the fighting to a GE_FightBatchJob and only polls it, while the job calls back into
 * Bounded, AddCounter and EstimateSeconds to size and total its work.
 */
#include "tools/balancing/GE_FightBatch.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "combat/CombatManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "tools/balancing/GE_FightBatchJob.h"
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

namespace {
// A positive whole number too large for an int, written as the editor reads counts
// (blanks around, an optional "+").
bool BeyondInt(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return false;
    bool nonZero = false;
    for (size_t i = b; i < e; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        nonZero = nonZero || text[i] != '0';
    }
    // ParseWhole's 0 counts as overflow only because the text is known here to be all digits and
    // not all zeros; "000" therefore ends up as the default 5, not the limit.
    return nonZero && GE_PanelMain_Combat_HeroEdit::ParseWhole(text) == 0;
}
}  // namespace

int GE_FightBatch::ParseCount(const std::string& text) {
    // Every count above the limit is the limit, however many digits it has.
    if (BeyondInt(text)) return Bounded(INT_MAX);
    return Bounded(GE_PanelMain_Combat_HeroEdit::ParseWhole(text));
}

float GE_FightBatch::EstimateSeconds(int64_t tickSum, int64_t attackSum, int fights) {
    return static_cast<float>(tickSum) * CombatManager::TICK_DELTA + 0.7f * static_cast<float>(attackSum) +
           0.5f * static_cast<float>(fights);
}

std::string GE_FightBatch::TimeText(float t) {
    const int hours = static_cast<int>(t / 3600.0f);
    // The cast applies before the division, so this is integer division: t = 252.5 gives 0 hours,
    // 252 / 60 = 4 minutes, and fmod leaves 12.50 seconds.
    const int minutes = static_cast<int>(t - static_cast<float>(hours) * 3600.0f) / 60;
    const float seconds = std::fmod(t, 60.0f);
    return Str::Format("{0}:{1}:{2:F2}", hours, minutes, seconds);
}

void GE_FightBatch::AddCounter(GE_FightBatchResult::Counters& counters, const std::string& key, int64_t value) {
    // The linear scan keeps keys in first-met order; Wins depends on this, as it reads the second
    // entry.
    for (auto& kv : counters)
        if (kv.first == key) {
            kv.second += value;
            return;
        }
    counters.emplace_back(key, value);
}

GE_FightBatchResult GE_FightBatch::Run(const CombatManager& cb, int count,
                                       const std::function<void(int, int)>& progress, int threads) {
    GE_FightBatchJob job(cb, count, threads);
    int shown = 0;
    // Each wait lasts at most 50 ms, and progress is called only when the done count has changed
    // since the last report.
    while (!job.WaitFor(std::chrono::milliseconds(50)))
        if (progress && job.Done() != shown) progress(shown = job.Done(), job.Count());
    GE_FightBatchResult r = job.Wait();
    if (progress) progress(job.Count(), job.Count());
    return r;
}

float GE_FightBatchResult::MedianSeconds() const {
    if (fightSeconds.empty()) return 0;
    // Sorts a copy, since fightSeconds must stay in fight order.
    std::vector<float> sorted = fightSeconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // For 2, 4, 6, 8 the middle two are at indexes 1 and 2, giving (4 + 6) / 2 = 5.
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f;
}

GE_PropertyRows GE_FightBatchResult::Rows() const {
    GE_PropertyRows rows;
    rows.push_back(GE_PropertyRow::Of("Total time", GE_FightBatch::TimeText(seconds)));
    for (const auto& [key, value] : keyVals) rows.push_back(GE_PropertyRow::Of(key, std::to_string(value)));
    return rows;
}
