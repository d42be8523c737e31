#pragma once
// The longest item the shipped data can give, and rect helpers for the tests that check
// that texts stay within their widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/Datas.h"
#include "model/data/items/ItemDataDictionary.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemProperty.h"
#include "model/data/items/ItemRarity.h"
#include "model/items/Equipment.h"
#include "platform/ui/Geometry.h"

namespace hubtest::longest {

inline bool Inside(const Rect& inner, const Rect& outer) {
    const float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// The value of a property that keeps the affix at `index` and is as long as it can be:
// one below the next affix's threshold, or five digits past the last threshold.
inline int ValueKeepingAffix(const ItemProperty& property, size_t index) {
    const auto& affixes = property.affixes;
    if (index + 1 < affixes.size()) return std::max(affixes[index].minValue, affixes[index + 1].minValue - 1);
    return std::max(affixes[index].minValue, 99999);
}

inline size_t LongestAffix(const ItemProperty& property) {
    size_t best = 0;
    for (size_t i = 1; i < property.affixes.size(); ++i)
        if (property.affixes[i].affix.size() > property.affixes[best].affix.size()) best = i;
    return best;
}

// The longest item the generator can give, and more: the equipment with the longest
// name (then the most base properties), as many extra properties as the richest
// rarity holds, those with the longest affixes at long values, the top grade and
// level. `typeId` is its slot's type.
inline std::unique_ptr<Equipment> LongestItem(int* typeId = nullptr) {
    const auto* items = Datas::GetDict<ItemDataDictionary>();
    const EquipmentData* def = nullptr;
    for (const auto& e : items->EquipmentDatas()) {
        if (!def || e->BaseName().size() > def->BaseName().size() ||
            (e->BaseName().size() == def->BaseName().size() &&
             e->BaseProperties().size() > def->BaseProperties().size()))
            def = e.get();
    }
    const ItemRarity* rarity = nullptr;
    for (const auto& r : Datas::GetDict<ItemRarityDictionary>()->Datas())
        if (!rarity || r->OptionCount() > rarity->OptionCount()) rarity = r.get();
    const auto& grades = Datas::GetDict<ItemGradeDictionary>()->Datas();
    const auto* properties = Datas::GetDict<ItemPropertyDictionary>();
    EXPECT_TRUE(def && rarity && !grades.empty() && properties);

    auto item = std::make_unique<Equipment>();
    item->SetData(const_cast<EquipmentData*>(def));
    item->SetRarity(const_cast<ItemRarity*>(rarity));
    item->SetGrade(grades.back().get());
    item->SetLevel(15);
    for (const auto& gen : def->BaseProperties())
        item->BaseProperties().emplace_back(properties->Get(gen.PropertyCodeId()), 99999);
    std::vector<const ItemProperty*> withAffixes;
    for (const auto& p : properties->Datas())
        if (!p->affixes.empty()) withAffixes.push_back(p.get());
    std::stable_sort(withAffixes.begin(), withAffixes.end(), [](const ItemProperty* a, const ItemProperty* b) {
        return a->affixes[LongestAffix(*a)].affix.size() > b->affixes[LongestAffix(*b)].affix.size();
    });
    for (int i = 0; i < rarity->OptionCount() && i < static_cast<int>(withAffixes.size()); ++i) {
        const ItemProperty* p = withAffixes[static_cast<size_t>(i)];
        const size_t affix = LongestAffix(*p);
        const int value = ValueKeepingAffix(*p, affix);
        EXPECT_EQ(p->GetAffix(value), p->affixes[affix].affix);
        item->ExtraProperties().emplace_back(p, value);
    }
    if (typeId) *typeId = item->TypeId();
    return item;
}

}  // namespace hubtest::longest
