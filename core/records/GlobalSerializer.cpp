/*
 * Converts the settings record to and from one comma-separated line, in which position alone tells
 * the fields apart. The flag order in both methods must therefore match, and a new flag would
 * shift the purchases.
 */
#include "core/records/GlobalSerializer.h"

#include "core/serializers/TextFields.h"

std::string GlobalSerializer::Serialize(const GlobalInfo* record) {
    if (!record) return {};
    std::string t;
    t += record->showAds ? '1' : '0';
    t += record->enableMusic ? ",1" : ",0";
    t += record->enableSound ? ",1" : ",0";
    t += record->showCombatText ? ",1" : ",0";
    t += record->askBeforeShowAds ? ",1" : ",0";
    for (const auto& [product, count] : record->packagesPurchased) {
        t += ',';
        t += product;
        t += ',';
        t += std::to_string(count);
    }
    return t;
}

std::unique_ptr<GlobalInfo> GlobalSerializer::Deserialize(const std::string& text, std::string* error) {
    const auto f = TextFields::Split(text, ',');
    auto global = std::make_unique<GlobalInfo>();
    bool* flags[5] = {&global->showAds, &global->enableMusic, &global->enableSound, &global->showCombatText,
                      &global->askBeforeShowAds};
    for (std::size_t i = 0; i < 5; ++i)
        if (!TextFields::ReadFlag(f, i, *flags[i], error, "settings switch")) return nullptr;
    // The subtraction is unsigned, so it relies on the flag loop above to turn away shorter texts.
    // "1,1,0,1,0,gem,2" has 7 pieces, leaving 2, one full pair; without the "2" one piece is left
    // and the text is refused.
    if ((f.size() - 5) % 2 != 0) {
        TextFields::Fail(error, "settings text has a product id without a count");
        return nullptr;
    }
    for (std::size_t i = 5; i + 1 < f.size(); i += 2) {
        int count = 0;
        if (!TextFields::ReadInt(f, i + 1, count, error, "purchase count")) return nullptr;
        global->packagesPurchased.emplace_back(f[i], count);
    }
    return global;
}
