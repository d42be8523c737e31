#pragma once
// Item rarities: one per number of extra properties (0 to the maximum option count).
#include <string>

#include "core/data/BaseDataDictionaryGeneric.h"
#include "core/data/DataUnit.h"
#include "platform/ui/Color.h"

class ItemRarity : public DataUnit {
public:
    void Read(DataReader& reader) override;
    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    // Colour text used in rich-text item names ("#RRGGBB").
    const std::string& HexColor() const { return hexColor; }
    int OptionCount() const { return optionCount; }
    const std::string& Border() const { return background; }
    // The border colour; white when the row's text is not a colour.
    Color BorderColor() const;

    std::string name;
    std::string description;
    std::string hexColor;
    int minSeed = 0;  // kept in the row; nothing reads them
    int maxSeed = 0;
    int optionCount = 0;
    std::string background;       // sprite name
    std::string backgroundColor;  // "#RRGGBB[AA]"
};

class ItemRarityDictionary : public BaseDataDictionaryGeneric<ItemRarity> {
public:
    ItemRarityDictionary() : BaseDataDictionaryGeneric("Data/Rarities.json") {}

    // The first rarity with that option count; the FIRST row when none has it.
    ItemRarity* GetRarityWithOptionCount(int optionCount) const;
    // The first row.
    ItemRarity* DefaultRarity() const { return At(0); }

    void AddChecks(DataChecks& checks) const override;
};
