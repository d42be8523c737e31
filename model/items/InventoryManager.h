#pragma once
// The manager of every item the player has, worn or not, in four lists by kind,
// stored as four texts (equipment, stones, props, shards) of item save strings
// joined by "|". The shard text is always empty: shards have no save text.
//
// A stored line that cannot be read, or names a definition, grade, rarity or
// property that no longer exists, is kept aside: appended to the list's backup key
// (its key + ".bak"), logged, and left out of the inventory. Saving never writes an
// item without a definition. An item whose id another item already holds (or 0) is
// kept with a fresh id, so that no item is lost.
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "model/items/Equipment.h"
#include "model/items/InventoryItemType.h"
#include "model/items/Prop.h"
#include "model/items/Shard.h"
#include "model/items/Stone.h"

class ItemCreator;

class InventoryManager : public BaseManager {
public:
    static constexpr const char* KEY_EQUIP = "__INV_MNG_EQUIP__";
    static constexpr const char* KEY_STONE = "__INV_MNG_STONE__";
    static constexpr const char* KEY_PROP = "__INV_MNG_PROP__";
    static constexpr const char* KEY_SHARD = "__INV_MNG_SHARD__";
    static constexpr const char* key_equipment = KEY_EQUIP;
    static constexpr const char* key_stone = KEY_STONE;
    static constexpr const char* key_prop = KEY_PROP;
    static constexpr const char* key_shard = KEY_SHARD;
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr int MAXIMUM_GENERATE_ID = 10000000;

    InventoryManager();
    ~InventoryManager() override;

    // The inventory of the live manager registry (the newest one); null when none.
    static InventoryManager* Current();

    void Init() override;
    void Load() override;
    void Save() override;
    void CollectUploadData(CloudText::Entries& data) override;
    bool PrepareDownloadData(const DownloadData& data, std::string* error) override;
    void PopulateDownloadData(const DownloadData& data) override;
    void ClearAllData() override;

    // Replaces the four lists with the items read from the texts; unreadable lines
    // are kept aside under the backup keys.
    void SetInfo(const std::string& e, const std::string& st, const std::string& p, const std::string& sh);
    void GetInfo(std::string& e, std::string& st, std::string& p, std::string& sh) const;
    // The text Save would write now under one of the four keys (empty for others).
    std::string Text(const std::string& key) const;

    int GenerateId() const;
    bool ContainsId(int id) const;

    // Adds an item, taking ownership when it answers true (a stack that merged fully
    // goes to the pool). False, and the caller keeps the item, when its non-zero id
    // is already held or its kind is not kept (a jewel).
    bool AddItem(Item* item);
    template <class T>
    bool AddItem(std::unique_ptr<T>& item) {
        if (!item || !AddItem(static_cast<Item*>(item.get()))) return false;
        item.release();
        return true;
    }

    // Sells a bag item for ItemPrice::Sale gold (what its card shows). False when the
    // item is not held, not in the bag, locked, or has no id. Nothing is saved here.
    bool SellItem(Item* item);
    // Removes a held, unlocked item and pools it.
    template <class T>
    bool RemoveInventoryItem(T* item) {
        return RemoveItem(static_cast<Item*>(item));
    }
    bool RemoveItem(Item* item);

    // Consumes that many stones (props) of the definition across stacks. When fewer
    // are held nothing is removed and the answer is false.
    bool RemoveStone(const std::string& codeId, int quantity);
    bool RemoveProp(const std::string& codeId, int quantity);
    int CountStoneWithId(const std::string& codeId) const;
    int CountPropWithId(const std::string& codeId) const;

    // Appends bag items (id set, position 1) in list order; never clears the list.
    void FetchListItems(std::vector<Equipment*>& fetchList) const;
    void FetchListItems(std::vector<Stone*>& fetchList) const;
    void FetchListItems(std::vector<Shard*>& fetchList) const;
    void FetchListItems(std::vector<Prop*>& fetchList) const;
    void FetchListItems(std::vector<Item*>& fetchList, int type) const;
    void FetchHeroEquippedItem(std::vector<Equipment*>& fetchList) const;
    void FetchListEquipmentWithSameType(int type, std::vector<Equipment*>& fetchList) const;

    const std::vector<std::unique_ptr<Equipment>>& Equipments() const { return equipments; }
    const std::vector<std::unique_ptr<Stone>>& Stones() const { return stones; }
    const std::vector<std::unique_ptr<Prop>>& Props() const { return props; }
    const std::vector<std::unique_ptr<Shard>>& Shards() const { return shards; }

    ItemCreator* itemCreator = nullptr;

private:
    struct Lists {
        std::vector<std::unique_ptr<Equipment>> equipments;
        std::vector<std::unique_ptr<Stone>> stones;
        std::vector<std::unique_ptr<Prop>> props;
        std::vector<std::unique_ptr<Shard>> shards;
    };
    // Reads the four texts. Strict lines only; a refused line goes to `refused`
    // (one entry per key) with its reason in `reasons`.
    static void ReadLists(const std::string& e, const std::string& st, const std::string& p, Lists& out,
                          std::vector<std::string> refused[3], std::vector<std::string>& reasons);
    void Install(Lists&& lists);
    static void KeepAside(const std::string& key, const std::vector<std::string>& lines);
    ItemCreator* Pool();
    bool Consume(bool stones, const std::string& codeId, int quantity);

    std::vector<std::unique_ptr<Equipment>> equipments;
    std::vector<std::unique_ptr<Stone>> stones;
    std::vector<std::unique_ptr<Prop>> props;
    std::vector<std::unique_ptr<Shard>> shards;
    std::unique_ptr<Lists> pending_;
};
