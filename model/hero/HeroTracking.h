#pragma once
// The player's statistics counters: signed 64-bit values by key, kept in the order
// the keys were first added (fourth section of the user text: key,value,...).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/serializers/SerializeComponent.h"

class HeroTracking : public SerializeComponent {
public:
    static constexpr const char* TK_LEVEL = "tk_lv";
    static constexpr const char* TK_EQ_RARE = "tk_eq_rare";
    static constexpr const char* TK_EQ_VERYRARE = "tk_eq_veryrare";
    static constexpr const char* TK_EQ_MASTERWORK = "tk_eq_masterwork";
    static constexpr const char* TK_CLASS_TF = "tk_class_tf";
    static constexpr const char* TK_CLASS_SW = "tk_class_sw";
    static constexpr const char* TK_RESET_ATT = "tk_reset_att";
    static constexpr const char* TK_RESET_SK = "tk_reset_sk";
    static constexpr const char* TK_FORGE_MAX = "tk_fg_max";
    static constexpr const char* TK_ARENA_WIN = "tk_arena_win";
    static constexpr const char* NEXT_SHOW_ADS = "next_show_ads";

    void AddValue(const std::string& key, int64_t value);
    void SetValue(const std::string& key, int64_t value, bool baseOnHigherValue);
    int64_t GetValue(const std::string& key) const;

    const std::vector<std::pair<std::string, int64_t>>& Entries() const { return dicts; }

    void Serialize(std::string& builder) const override;
    bool Deserialize(const std::string& text, std::string* error = nullptr) override;

private:
    int64_t* Find(const std::string& key);
    const int64_t* Find(const std::string& key) const;
    void Append(const std::string& key, int64_t value);

    std::vector<std::pair<std::string, int64_t>> dicts;
    // Position of each key in dicts: a record may hold tens of thousands of counters.
    std::unordered_map<std::string, std::size_t> index;
};
