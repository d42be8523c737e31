#pragma once
// One side's named fight counters. The fixed keys of CombatEvents map to slots; keys
// made from a format and a code id are kept in a list whose entries survive Clear, so a
// fight logs without allocating once the keys it uses have been seen.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "combat/CombatEvents.h"

class CombatCounters {
public:
    void Add(const std::string& key, int value);
    // Adds to the key made by replacing "{0}" in format with code, without building it
    // when the key is known already.
    void AddFormatted(const std::string& format, const std::string& code, int value);
    // 0 when never written since the last Clear.
    int Get(const std::string& key) const;
    void Clear();
    // The written counters by key.
    std::map<std::string, int> ToMap() const;

private:
    struct Entry {
        std::string key;
        int value = 0;
        bool written = false;
    };
    Entry& Find(const std::string& key);
    const Entry* FindConst(const std::string& key) const;

    std::array<int, CombatEvents::FIXED_COUNT> fixed_{};
    std::array<bool, CombatEvents::FIXED_COUNT> fixedWritten_{};
    std::vector<Entry> dynamic_;
};
