/*
 * Fills a set of item tables in the constructor of EconomyData and registers them with Datas, so a
 * test has them as soon as its fixture object exists and needs no SetUp. Row creates the rows that
 * carry just an id and a code, Equip and Stack add item definitions, and Chest lets a test add its
 * own chest. Definitions name their equipment type and properties by code text, so these texts
 * have to match the codes built in the loops. Datas gets the addresses of the members, so the
 * object must stay where it was built.
 */
#pragma once
// A small item world for the economy tests: equipment types 1-9, grades 1-10,
// rarities of 0-5 extra properties, properties named by their enum ids, a few
// definitions, and a chest table, all registered in the static-data registry.
// The configuration is the game's own (15 enhance levels, 10 grades, 5 options).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/chests/TreasureChestData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

struct EconomyData {
    EquipmentTypeDictionary types;
    ItemGradeDictionary grades;
    ItemRarityDictionary rarities;
    ItemPropertyDictionary properties;
    ItemDataDictionary items;
    TreasureChestDataDictionary chests;

    EconomyData() {
        for (int t = 1; t <= 9; ++t) Row(types, t, "ET_" + std::to_string(t));
        for (int g = 1; g <= 10; ++g) Row(grades, g, "GR_" + std::to_string(g))->gradeValue = g;
        // Ids start at 1 and the option count at 0: RA_1 has no extra property and RA_6 has five.
        for (int r = 1; r <= 6; ++r) Row(rarities, r, "RA_" + std::to_string(r))->optionCount = r - 1;
        // Ids follow the property enum; a property appears as an extra from its id on,
        // with an extra roll of [2 + grade, 4 + grade] per level step.
        for (int p = 0; p <= 56; ++p) {
            ItemProperty* prop = Row(properties, p, "P_" + std::to_string(p));
            // Only ids 0 to 7 have a weight in the pool. Property 5 thus has weight 10 and appears
            // from level 5, and at grade 3 its extra roll is 2 + 3 = 5 to 4 + 3 = 7 per step.
            prop->poolChance = p < 8 ? 10 : 0;
            prop->minLevelAppear = p;
            prop->propertyStatValue = 2.0f;
            prop->itemPropertyGen.minValue = 2;
            prop->itemPropertyGen.maxValue = 4;
            prop->itemPropertyGen.additionPerGrade = 1;
        }
        Equip(101, "EQ_SWORD", "ET_1", 40, {{"P_0", 5, 6, 1, 2, 1.0f}});
        // P_9 has a pool chance of 0, yet it can stand here, because base properties are named by
        // the definition itself.
        Equip(102, "EQ_HELM", "ET_3", 30, {{"P_9", 3, 4, 1, 1, 0.5f}, {"P_5", 10, 11, 2, 3, 2.0f}});
        // The level ranges of the two stones overlap from 20 to 30: level 10 is in the range of
        // ST_A alone, level 25 in both, level 40 in that of ST_B alone.
        Stack(items.stoneDatas, 201, "ST_A", 1, 1, 30, 20);
        Stack(items.stoneDatas, 202, "ST_B", 2, 20, 55, 80);
        Stack(items.propDatas, 301, "PR_A", 1, 1, 40, 15);
        // Built by hand with just an id and a code; the other fields keep their defaults, whereas
        // Stack would also set rarity, levels and cost.
        items.shardDatas.push_back(std::make_unique<ShardData>());
        items.shardDatas.back()->id = 401;
        items.shardDatas.back()->codeId = "SH_A";

        Resources::SetRoot(GAME_DATA_DIR);
        Datas::AddDict(&types);
        Datas::AddDict(&grades);
        Datas::AddDict(&rarities);
        Datas::AddDict(&properties);
        Datas::AddDict(&items);
        Datas::AddDict(&chests);
    }

    TreasureChestData* Chest(const std::string& code, int noDrop) {
        // The count is read before Row adds the entry, so the first chest gets id 1 and the next
        // one id 2.
        TreasureChestData* c = Row(chests, chests.Count() + 1, code);
        c->noDrop = noDrop;
        return c;
    }
    // Grades are looked up by value and properties by id. For the grades both numbers are the same
    // here.
    ItemGrade* Grade(int value) const { return grades.GetGradeWithValue(value); }
    ItemProperty* Property(int id) const { return properties.Get(id); }

    template <class D>
    static typename D::Row* Row(D& dict, int id, const std::string& code) {
        // The dictionary owns the row. Returning the pointer lets callers set one more field in
        // the same statement, as the grade and rarity loops do.
        auto* row = dict.Emplace();
        row->id = id;
        row->codeId = code;
        return row;
    }

private:
    void Equip(int id, const char* code, const char* type, int durability, std::vector<ItemPropertyValueGen> base) {
        items.equipmentDatas.push_back(std::make_unique<EquipmentData>());
        auto* e = items.equipmentDatas.back().get();
        e->id = id;
        e->codeId = code;
        e->equipmentTypeId = type;
        e->maximumDurability = durability;
        e->baseCost = 10;
        e->baseProperties = std::move(base);
    }
    template <class T>
    static void Stack(std::vector<std::unique_ptr<T>>& list, int id, const char* code, int rarity, int minLevel,
                      int maxLevel, int cost) {
        // Works for any definition type that has the fields set below; here these are stones and
        // props. Each of them gets the same stack cap of 99.
        list.push_back(std::make_unique<T>());
        auto* s = list.back().get();
        s->id = id;
        s->codeId = code;
        s->rarity = rarity;
        s->minLevel = minLevel;
        s->maxLevel = maxLevel;
        s->maxQuantity = 99;
        s->baseCost = cost;
    }
};

class EconomyTest : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so chests and changes made by one
    // test do not reach the next.
    EconomyData data;
};
