#pragma once
// The stones of one forge group (armor, accessory or weapon), per tier of grades:
// tier 1 grades 1-3, tier 2 grades 4-6, tier 3 grades 7-9.
#include <string>

class DataReader;

class ForgeItemTypeData {
public:
    class ItemRequireByTier {
    public:
        std::string normal;  // stone code ids of the three classes
        std::string rare;
        std::string veryrare;
        void Read(DataReader& r);
    };

    ItemRequireByTier tier_1;
    ItemRequireByTier tier_2;
    ItemRequireByTier tier_3;
    void Read(DataReader& r);
};
