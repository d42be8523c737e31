#pragma once
// A pooled key/value row of the stat comparison and the fight simulator, and the value
// texts it shows. The popups build their rows as GE_PropertyRow lists first, so the
// command line prints exactly what the rows show.
#include <string>
#include <vector>

#include "core/ui/Factory.h"
#include "core/ui/FactoryInstance.h"
#include "platform/scene/Ref.h"

class Text;

struct GE_PropertyRow {
    std::string key;
    std::string value;  // rich text, as the row's value label shows it
    bool operator==(const GE_PropertyRow&) const = default;

    static GE_PropertyRow Of(std::string key, std::string value) { return {std::move(key), std::move(value)}; }
    static GE_PropertyRow Of(std::string key, int value) { return {std::move(key), std::to_string(value)}; }
    // "{0} - {1}"
    static GE_PropertyRow Range(std::string key, int minVal, int maxVal);
    // "{0} <color=green>+{1}</color>"
    static GE_PropertyRow Bonus(std::string key, int baseVal, int bonusVal);
};
using GE_PropertyRows = std::vector<GE_PropertyRow>;

class GE_UIPropertyInfo : public FactoryInstance {
public:
    Ref<Text> text_key, text_value;

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, int value);
    void Set(const std::string& key, int minVal, int maxVal);
    void SetBonus(const std::string& key, int baseVal, int bonusVal);
    void Set(const GE_PropertyRow& row) { Set(row.key, row.value); }
    // Back to full size and shown.
    void ResetInstance() override;
};

class GE_UIPropertyInfo_Factory : public Factory<GE_UIPropertyInfo> {};
