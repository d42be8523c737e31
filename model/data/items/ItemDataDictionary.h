#pragma once
// Every item definition, in four lists read from four files: equipment, stones,
// shards and props. Lookups search them in that order; the first match wins.
#include <memory>
#include <string>
#include <vector>

#include "core/data/BaseDataDictionary.h"
#include "model/data/items/EquipmentData.h"
#include "model/data/items/ItemData.h"

class ItemDataDictionary : public BaseDataDictionary {
public:
    static constexpr const char* kEquipmentFile = "Data/Equipments.json";
    static constexpr const char* kStoneFile = "Data/Stones.json";
    static constexpr const char* kShardFile = "Data/Shards.json";
    static constexpr const char* kPropFile = "Data/Props.json";

    std::vector<std::unique_ptr<EquipmentData>> equipmentDatas;
    std::vector<std::unique_ptr<StoneData>> stoneDatas;
    std::vector<std::unique_ptr<ShardData>> shardDatas;
    std::vector<std::unique_ptr<PropData>> propDatas;

    const std::vector<std::unique_ptr<EquipmentData>>& EquipmentDatas() const { return equipmentDatas; }
    const std::vector<std::unique_ptr<StoneData>>& StoneDatas() const { return stoneDatas; }
    const std::vector<std::unique_ptr<ShardData>>& ShardDatas() const { return shardDatas; }
    const std::vector<std::unique_ptr<PropData>>& PropDatas() const { return propDatas; }

    ItemData* GetItemData(const std::string& codeId) const;
    ItemData* GetItemData(int id) const;
    EquipmentData* GetEquipmentData(int id) const;
    EquipmentData* GetEquipmentData(const std::string& codeId) const;
    StoneData* GetStoneData(int id) const;
    StoneData* GetStoneData(const std::string& codeId) const;
    PropData* GetPropData(int id) const;
    PropData* GetPropData(const std::string& codeId) const;
    ShardData* GetShardData(int id) const;
    ShardData* GetShardData(const std::string& codeId) const;

    // Uniform picks; null (logged for the whole-list and type picks) when nothing fits.
    EquipmentData* GetRandomEquipmentDataWithType(int typeId);
    StoneData* GetRandomStoneDataWithRarity(int heroLevel, int rarity);
    PropData* GetRandomPropDataWithRarity(int heroLevel, int rarity);
    StoneData* GetRandomStoneData() const;
    PropData* GetRandomPropData() const;
    ShardData* GetRandomShardData() const;

    std::vector<std::string> DataFiles() const override;
    bool ReadData(const std::string& file, const nlohmann::json& doc, DataError& error) override;
    void AddChecks(DataChecks& checks) const override;

private:
    // Scratch list of the random picks (a pick is not re-entrant).
    std::vector<ItemData*> cacheList_;
};
