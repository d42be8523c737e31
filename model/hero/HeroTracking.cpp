#include "model/hero/HeroTracking.h"

#include "core/serializers/TextFields.h"

int64_t* HeroTracking::Find(const std::string& key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &dicts[it->second].second;
}

const int64_t* HeroTracking::Find(const std::string& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &dicts[it->second].second;
}

void HeroTracking::Append(const std::string& key, int64_t value) {
    index.emplace(key, dicts.size());
    dicts.emplace_back(key, value);
}

void HeroTracking::AddValue(const std::string& key, int64_t value) {
    int64_t* counter = Find(key);
    if (!counter) {
        Append(key, 0);
        counter = &dicts.back().second;
    }
    // Wraps like the 64-bit counter it is, without undefined overflow.
    *counter = static_cast<int64_t>(static_cast<uint64_t>(*counter) + static_cast<uint64_t>(value));
}

void HeroTracking::SetValue(const std::string& key, int64_t value, bool baseOnHigherValue) {
    int64_t* counter = Find(key);
    if (!counter) {
        Append(key, value);
        return;
    }
    if (!baseOnHigherValue || value > *counter) *counter = value;
}

int64_t HeroTracking::GetValue(const std::string& key) const {
    const int64_t* counter = Find(key);
    return counter ? *counter : 0;
}

void HeroTracking::Serialize(std::string& builder) const {
    bool first = true;
    for (const auto& [key, value] : dicts) {
        if (!first) builder += ',';
        first = false;
        builder += key;
        builder += ',';
        builder += std::to_string(value);
    }
}

bool HeroTracking::Deserialize(const std::string& text, std::string* error) {
    dicts.clear();
    index.clear();
    const auto f = TextFields::SplitViews(text, ',');
    dicts.reserve(f.size() / 2);
    index.reserve(f.size() / 2);
    for (std::size_t i = 0; 2 * i + 1 < f.size(); ++i) {
        int64_t value = 0;
        if (!TextFields::ReadInt64(f, 2 * i + 1, value, error, "tracking counter")) return false;
        std::string key(f[2 * i]);
        if (Find(key)) return TextFields::Fail(error, "tracking key " + key + " occurs twice");
        Append(key, value);
    }
    return true;
}
