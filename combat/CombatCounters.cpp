/*
 * Keeps named totals in two places: an array slot when CombatEvents::FixedIndex knows the key,
 * otherwise a list searched from the front. A written flag tells a counter that stands at 0 from
 * one untouched since Clear, so ToMap lists the first and leaves out the second.
 */
#include "combat/CombatCounters.h"

#include <string_view>

#include "combat/SaturatingConvert.h"

// Totals of a whole fight (the damage of every blow) stop at the ends of the int range.

CombatCounters::Entry& CombatCounters::Find(const std::string& key) {
    for (auto& e : dynamic_)
        if (e.key == key) return e;
    // May move the list, so a reference returned earlier must not be kept across another Find.
    dynamic_.push_back(Entry{key, 0, false});
    return dynamic_.back();
}

const CombatCounters::Entry* CombatCounters::FindConst(const std::string& key) const {
    for (const auto& e : dynamic_)
        if (e.key == key) return &e;
    return nullptr;
}

void CombatCounters::Add(const std::string& key, int value) {
    int i = CombatEvents::FixedIndex(key);
    if (i >= 0) {
        fixed_[i] = SaturatingConvert::SatAdd(fixed_[i], value);
        fixedWritten_[i] = true;
        return;
    }
    Entry& e = Find(key);
    if (!e.written) {
        e.value = 0;
        e.written = true;
    }
    e.value = SaturatingConvert::SatAdd(e.value, value);
}

// Compares each known key in pieces: format "cast_{0}" with code "a1" matches a 7-character key
// that starts with "cast_" and ends with "a1". The size test comes first and keeps the substr
// offsets in range.
void CombatCounters::AddFormatted(const std::string& format, const std::string& code, int value) {
    std::string_view f(format);
    auto pos = f.find("{0}");
    if (pos == std::string_view::npos) return Add(format, value);
    std::string_view prefix = f.substr(0, pos), suffix = f.substr(pos + 3);
    for (auto& e : dynamic_) {
        std::string_view k(e.key);
        if (k.size() == prefix.size() + code.size() + suffix.size() && k.substr(0, prefix.size()) == prefix &&
            k.substr(prefix.size(), code.size()) == code && k.substr(prefix.size() + code.size()) == suffix) {
            if (!e.written) {
                e.value = 0;
                e.written = true;
            }
            e.value = SaturatingConvert::SatAdd(e.value, value);
            return;
        }
    }
    // Reached for a key not yet listed, and for fixed keys, which Add sends to their slots and
    // which therefore never enter the list.
    Add(CombatEvents::Format(format, code), value);
}

int CombatCounters::Get(const std::string& key) const {
    int i = CombatEvents::FixedIndex(key);
    if (i >= 0) return fixedWritten_[i] ? fixed_[i] : 0;
    const Entry* e = FindConst(key);
    return e && e->written ? e->value : 0;
}

void CombatCounters::Clear() {
    fixed_.fill(0);
    fixedWritten_.fill(false);
    for (auto& e : dynamic_) {
        e.written = false;
        e.value = 0;
    }
}

std::map<std::string, int> CombatCounters::ToMap() const {
    std::map<std::string, int> out;
    for (int i = 0; i < CombatEvents::FIXED_COUNT; ++i)
        if (fixedWritten_[i]) out[CombatEvents::FixedKey(i)] = fixed_[i];
    for (const auto& e : dynamic_)
        if (e.written) out[e.key] = e.value;
    return out;
}
