/*
 * Owns the items in four lists and turns three of them into "|" separated texts and back, for the
 * key-value store and for cloud data. Reading goes through ReadLists, which checks lines and ids
 * across all texts, and then Install, which replaces the lists together; writing goes through
 * GetInfo. A download has two phases: PrepareDownloadData parses into a pending set and
 * PopulateDownloadData installs it. Shards live in memory only, since their text is written empty
 * and never parsed. The manager constructed last is the current one.
 */
#include "model/items/InventoryManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <typeinfo>

#include "core/serializers/TextFields.h"
#include "model/hero/HeroWallet.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemPrice.h"
#include "model/items/ItemSerializer.h"
#include "model/records/UserManager.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Returns a reference, so the constructor, the destructor and the reset hook can all write the one
// slot.
InventoryManager*& CurrentSlot() {
    static InventoryManager* current = nullptr;
    return current;
}

// The order must match the refused array that ReadLists fills, because SetInfo pairs the two by
// index.
const char* const kListKeys[3] = {InventoryManager::KEY_EQUIP, InventoryManager::KEY_STONE, InventoryManager::KEY_PROP};

// The ids of the items read so far: open addressing over a power-of-two table, with 0
// marking a free slot (no held item has the id 0). One allocation for a whole bag, where
// a node set allocates once an item.
class IdSet {
public:
    explicit IdSet(std::size_t expected) {
        // At least twice the expected number, so that many ids fit without growing: 100 expected
        // ids get 256 slots.
        std::size_t n = 16;
        while (n < expected * 2) n <<= 1;
        slots_.assign(n, 0);
    }
    // False when the id is held already.
    bool Insert(int id) {
        // Keeps the table at most half full. Place depends on it: its loop ends only at the same
        // id or at a free slot.
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        if (!Place(slots_, id)) return false;
        ++count_;
        return true;
    }

private:
    static bool Place(std::vector<int>& slots, int id) {
        const std::size_t mask = slots.size() - 1;
        // The multiplication spreads neighbouring ids over the table, and the mask works as a
        // modulo because the size is a power of two. After a collision the search steps on by one
        // slot and wraps at the end.
        for (std::size_t i = (static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ULL >> 32) & mask;;
             i = (i + 1) & mask) {
            if (slots[i] == id) return false;
            if (slots[i] == 0) {
                slots[i] = id;
                return true;
            }
        }
    }
    void Grow() {
        // The start slot depends on the table size, so every id is placed anew instead of being
        // copied across.
        std::vector<int> bigger(slots_.size() * 2, 0);
        for (int id : slots_)
            if (id != 0) Place(bigger, id);
        slots_.swap(bigger);
    }
    std::vector<int> slots_;
    std::size_t count_ = 0;
};

// Items whose id another item read before already holds (or 0, which no held item
// may have): they are kept, and get fresh ids once every list has been read.
using Renumber = std::vector<Item*>;

// The item lines of a list text: pieces between "|" (empty ones are no lines).
std::size_t LineCount(const std::string& text) {
    // Empty pieces are counted too, which makes this an upper bound: "a||b" gives 3 for two lines.
    return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1;
}

// Each non-empty piece ends either as an item in out or as a line in refused with a matching
// reason, so one bad line does not stop the rest. Items keep the order of the text.
template <class T, class Read>
void ReadList(const std::string& text, const char* key, std::vector<std::unique_ptr<T>>& out, IdSet& ids,
              Renumber& renumber, std::vector<std::string>& refused, std::vector<std::string>& reasons, Read read) {
    if (text.empty()) return;
    Log::Info(text);
    out.reserve(out.size() + LineCount(text));
    const std::string_view all(text);
    std::size_t start = 0;
    int number = 0;  // of the line in the list, empty pieces counted
    // After the last piece start is one past the size, which ends the loop. A text ending in "|"
    // gives one more empty piece, which is skipped.
    while (start <= all.size()) {
        std::size_t end = all.find('|', start);
        if (end == std::string_view::npos) end = all.size();
        ++number;
        if (end > start) {
            const std::string_view line = all.substr(start, end - start);
            std::string error;
            std::unique_ptr<T> item = read(line, &error);
            if (item) {
                // The first item read with an id keeps it and later ones are renumbered. The
                // pointer is to the item itself, so it stays valid when its owner moves into the
                // list.
                if (item->id == 0 || !ids.Insert(item->id)) renumber.push_back(item.get());
                out.push_back(std::move(item));
            } else {
                refused.emplace_back(line);
                // The reason names the line, never its text (kept aside whole).
                reasons.push_back(std::string(key) + ": " + error + " in line " + std::to_string(number));
            }
        }
        start = end + 1;
    }
}

// Needs the ids of all lists in the set. Insert both tests a drawn id and reserves it, so two
// renumbered items cannot get the same one.
void GiveFreshIds(const Renumber& renumber, IdSet& ids) {
    for (Item* item : renumber) {
        const int old = item->id;
        int id = 0;
        do {
            id = Random::Range(1, InventoryManager::MAXIMUM_GENERATE_ID);
        } while (id <= 0 || id >= InventoryManager::MAXIMUM_GENERATE_ID || !ids.Insert(id));
        item->id = id;
        Log::Warning("Inventory: a stored item had the id " + std::to_string(old) +
                     (old == 0 ? "" : ", which another item holds") + "; it now has the id " + std::to_string(id));
    }
}

// Skipped items stay in the list and are only missing from the text.
template <class T, class Append>
std::string WriteList(const std::vector<std::unique_ptr<T>>& list, const char* key, Append append) {
    std::string text;
    bool first = true;
    for (const auto& item : list) {
        if (!item->data) {
            Log::Error(std::string("Inventory: an item without a definition is not saved under ") + key);
            continue;
        }
        if constexpr (std::is_same_v<T, Equipment>) {
            if (!ItemSerializer::CanWrite(*item)) {
                Log::Error(
                    std::string("Inventory: an equipment without grade, rarity or property is not saved under ") + key);
                continue;
            }
        }
        // The bar is added only once an item has passed the checks, so a skipped item leaves no
        // empty piece.
        if (!first) text += '|';
        first = false;
        append(*item, text);
    }
    return text;
}

// Finds the item by address, not by id, and moves its ownership to out. When it returns false out
// is untouched, so callers can try one list after another.
template <class T>
bool RemoveFrom(std::vector<std::unique_ptr<T>>& list, Item* item, std::unique_ptr<Item>& out) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == item) {
            out.reset(it->release());
            list.erase(it);
            return true;
        }
    }
    return false;
}

template <class T>
bool Holds(const std::vector<std::unique_ptr<T>>& list, int id) {
    for (const auto& item : list)
        if (item->id == id) return true;
    return false;
}

// Counts the stacks whatever their position. The sum is kept in 64 bits and clamped to the int
// range at the end.
template <class T>
int CountWithCode(const std::vector<std::unique_ptr<T>>& list, const std::string& codeId) {
    long long sum = 0;
    for (const auto& item : list)
        if (item->data && item->data->CodeId() == codeId) sum += item->quantity;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Appends without clearing out first. Items with the id 0 or a position outside the bag are left
// out.
template <class T>
void FetchBag(const std::vector<std::unique_ptr<T>>& list, std::vector<T*>& out) {
    for (const auto& item : list)
        if (item->id != 0 && item->position == ItemPositionEnum::INVENTORY) out.push_back(item.get());
}

// The same filter for a mixed list; a vector of T pointers cannot stand in for a vector of Item
// pointers.
template <class T>
void FetchBagItems(const std::vector<std::unique_ptr<T>>& list, std::vector<Item*>& out) {
    for (const auto& item : list)
        if (item->id != 0 && item->position == ItemPositionEnum::INVENTORY) out.push_back(item.get());
}

// Fills held stacks of the same definition; returns what is left.
template <class T>
int MergeInto(std::vector<std::unique_ptr<T>>& list, const T& incoming) {
    // The incoming stack itself is not changed, so the caller must store the rest. If it holds 30
    // and the first matching stack leaves 10, the next match is offered only those 10.
    int rest = incoming.quantity;
    for (auto& held : list) {
        if (rest <= 0) break;
        if (held->data && incoming.data && held->data->Id() == incoming.data->Id()) rest = held->AddQuantity(rest);
    }
    return rest;
}

}  // namespace

InventoryManager::InventoryManager() {
    static bool hooked = false;
    // One hook is enough however many managers are constructed; without the flag each of them
    // would add another.
    if (!hooked) {
        hooked = true;
        // Reset hooks are forgotten after they run: register again on the next use.
        EngineHooks::AddResetHook([] {
            CurrentSlot() = nullptr;
            hooked = false;
        });
    }
    CurrentSlot() = this;
}

InventoryManager::~InventoryManager() {
    // An older manager destroyed after a newer one was constructed must not clear the newer one's
    // slot.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

InventoryManager* InventoryManager::Current() { return CurrentSlot(); }

void InventoryManager::Init() { itemCreator = ItemCreator::Get(); }

ItemCreator* InventoryManager::Pool() {
    // The pool is a utility: it is made again after an engine reset.
    itemCreator = ItemCreator::Get();
    return itemCreator;
}

// One id set covers all three texts because ids are unique across the lists, not within each. When
// two items share an id, equipment wins over stones and stones over props, as that is the reading
// order.
void InventoryManager::ReadLists(const std::string& e, const std::string& st, const std::string& p, Lists& out,
                                 std::vector<std::string> refused[3], std::vector<std::string>& reasons) {
    const ItemSerializer* serializer = ItemSerializer::Get();
    // Room for every line at once: the ids of a big bag are not rehashed on the way.
    IdSet ids(LineCount(e) + LineCount(st) + LineCount(p));
    Renumber renumber;
    const auto strict = ItemSerializer::Mode::Strict;
    ReadList(e, KEY_EQUIP, out.equipments, ids, renumber, refused[0], reasons,
             [&](std::string_view line, std::string* error) {
                 return serializer->DeserializeEquipment(line, error, strict);
             });
    ReadList(
        st, KEY_STONE, out.stones, ids, renumber, refused[1], reasons,
        [&](std::string_view line, std::string* error) { return serializer->DeserializeStone(line, error, strict); });
    ReadList(
        p, KEY_PROP, out.props, ids, renumber, refused[2], reasons,
        [&](std::string_view line, std::string* error) { return serializer->DeserializeProp(line, error, strict); });
    // After all three lists, so that a fresh id never takes one a later line holds.
    GiveFreshIds(renumber, ids);
}

// Lines already in the backup are skipped, so reading the same stored text again does not make it
// grow.
void InventoryManager::KeepAside(const std::string& key, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    const std::string backupKey = key + BACKUP_SUFFIX;
    std::string backup = KeyValueStore::GetString(backupKey, "");
    const auto kept = TextFields::Split(backup, '|');
    bool changed = false;
    for (const std::string& line : lines) {
        if (std::find(kept.begin(), kept.end(), line) != kept.end()) continue;
        if (!backup.empty()) backup += '|';
        backup += line;
        changed = true;
    }
    if (!changed) return;
    KeyValueStore::SetString(backupKey, backup);
    // Saved at once: the next Save of the lists writes only the items that could be read, and from
    // then on the backup is where the refused lines remain.
    KeyValueStore::Save();
}

void InventoryManager::Install(Lists&& lists) {
    // The old item objects go away: no slot may keep referring to one. The set-up
    // step rebuilds the slots from the new items.
    if (UserManager* user = UserManager::Current())
        if (HeroInventory* slots = user->Inventory()) slots->Clear();
    // The old items are destroyed here, not pooled, so pointers fetched earlier are invalid
    // afterwards.
    equipments = std::move(lists.equipments);
    stones = std::move(lists.stones);
    props = std::move(lists.props);
    // ReadLists never fills the shards, so every install from a text leaves this list empty.
    shards = std::move(lists.shards);
}

// The lenient way in: readable lines are loaded and the others are put in the backup before the
// lists are replaced. PrepareDownloadData, by contrast, refuses the whole set.
void InventoryManager::SetInfo(const std::string& e, const std::string& st, const std::string& p,
                               const std::string& sh) {
    Lists lists;
    std::vector<std::string> refused[3];
    std::vector<std::string> reasons;
    ReadLists(e, st, p, lists, refused, reasons);
    for (const std::string& reason : reasons)
        Log::Error("Inventory: an item line cannot be read and is kept aside", reason);
    for (int i = 0; i < 3; ++i) KeepAside(kListKeys[i], refused[i]);
    if (!sh.empty()) Log::Info(sh);
    Install(std::move(lists));
}

void InventoryManager::GetInfo(std::string& e, std::string& st, std::string& p, std::string& sh) const {
    const ItemSerializer* serializer = ItemSerializer::Get();
    e = WriteList(equipments, KEY_EQUIP,
                  [serializer](const Equipment& item, std::string& out) { serializer->AppendEquipment(item, out); });
    st = WriteList(stones, KEY_STONE,
                   [serializer](const Stone& item, std::string& out) { serializer->AppendStone(item, out); });
    p = WriteList(props, KEY_PROP,
                  [serializer](const Prop& item, std::string& out) { serializer->AppendProp(item, out); });
    // An empty text also replaces whatever shard text the store held before.
    sh.clear();
}

// Writes all the lists to answer for one key. The shard key and unknown keys give an empty text.
std::string InventoryManager::Text(const std::string& key) const {
    std::string e, st, p, sh;
    GetInfo(e, st, p, sh);
    if (key == KEY_EQUIP) return e;
    if (key == KEY_STONE) return st;
    if (key == KEY_PROP) return p;
    return {};
}

void InventoryManager::Load() {
    SetInfo(KeyValueStore::GetString(KEY_EQUIP, ""), KeyValueStore::GetString(KEY_STONE, ""),
            KeyValueStore::GetString(KEY_PROP, ""), KeyValueStore::GetString(KEY_SHARD, ""));
}

// Only sets the four keys; unlike KeepAside it does not call KeyValueStore::Save itself.
void InventoryManager::Save() {
    std::string e, st, p, sh;
    GetInfo(e, st, p, sh);
    KeyValueStore::SetString(KEY_EQUIP, e);
    KeyValueStore::SetString(KEY_STONE, st);
    KeyValueStore::SetString(KEY_PROP, p);
    KeyValueStore::SetString(KEY_SHARD, sh);
}

void InventoryManager::CollectUploadData(CloudText::Entries& data) {
    std::string e, st, p, sh;
    GetInfo(e, st, p, sh);
    data.emplace_back(KEY_EQUIP, std::move(e));
    data.emplace_back(KEY_STONE, std::move(st));
    data.emplace_back(KEY_PROP, std::move(p));
    data.emplace_back(KEY_SHARD, std::move(sh));
}

// All or nothing: the live lists are untouched, and a single unreadable line drops the pending set
// and reports the first reason. Duplicate ids are not a refusal, since ReadLists renumbers them.
bool InventoryManager::PrepareDownloadData(const DownloadData& data, std::string* error) {
    // Replaces any set left by an earlier call that was never installed.
    pending_ = std::make_unique<Lists>();
    std::vector<std::string> refused[3];
    std::vector<std::string> reasons;
    ReadLists(TextOf(data, KEY_EQUIP), TextOf(data, KEY_STONE), TextOf(data, KEY_PROP), *pending_, refused, reasons);
    if (reasons.empty()) return true;
    pending_.reset();
    if (error) *error = "an item cannot be read: " + reasons.front();
    return false;
}

void InventoryManager::PopulateDownloadData(const DownloadData& data) {
    if (!pending_) {
        // Called without the first phase: read now, keeping bad lines aside.
        SetInfo(TextOf(data, KEY_EQUIP), TextOf(data, KEY_STONE), TextOf(data, KEY_PROP), TextOf(data, KEY_SHARD));
        return;
    }
    // The other texts were parsed in the first phase, so only the shard text is still read from
    // the data.
    const std::string& sh = TextOf(data, KEY_SHARD);
    if (!sh.empty()) Log::Info(sh);
    Install(std::move(*pending_));
    // Without this a second call would find the pointer set and install the emptied lists.
    pending_.reset();
}

// Clears the stored texts only. The items in memory stay, and a later Save would write them back.
void InventoryManager::ClearAllData() {
    KeyValueStore::SetString(KEY_EQUIP, "");
    KeyValueStore::SetString(KEY_STONE, "");
    KeyValueStore::SetString(KEY_PROP, "");
    KeyValueStore::SetString(KEY_SHARD, "");
}

// Draws until an id from 1 to MAXIMUM_GENERATE_ID - 1 is free in all four lists. 0 is excluded
// because it marks an item without an id.
int InventoryManager::GenerateId() const {
    int id = 0;
    do {
        id = Random::Range(1, MAXIMUM_GENERATE_ID);
    } while (id <= 0 || id >= MAXIMUM_GENERATE_ID || ContainsId(id));
    return id;
}

bool InventoryManager::ContainsId(int id) const {
    // An item without an id never counts as held, which lets AddItem accept it and give it one.
    if (id == 0) return false;
    return Holds(equipments, id) || Holds(stones, id) || Holds(shards, id) || Holds(props, id);
}

// On true the inventory has taken ownership, and the caller must not use the pointer again: a
// stone or prop may have been merged away into held stacks. On false the item is unchanged and
// still the caller's.
bool InventoryManager::AddItem(Item* item) {
    if (!item) return false;
    // Checked before anything is written, so a refused item keeps its id and position and no list
    // has to be undone.
    const bool kept = dynamic_cast<Equipment*>(item) || dynamic_cast<Stone*>(item) || dynamic_cast<Shard*>(item) ||
                      dynamic_cast<Prop*>(item);
    if (!kept) {
        Log::Error("Inventory: an item of a kind the inventory does not keep is refused");
        return false;
    }
    if (ContainsId(item->id)) return false;
    item->position = ItemPositionEnum::INVENTORY;
    if (item->id == 0) item->id = GenerateId();

    if (auto* equipment = dynamic_cast<Equipment*>(item)) {
        equipments.emplace_back(equipment);
    } else if (auto* stone = dynamic_cast<Stone*>(item)) {
        const int rest = MergeInto(stones, *stone);
        // Whatever the held stacks did not take becomes one new stack: of 30 with 20 merged, the
        // item is listed with 10. A stack that arrives with a quantity of 0 or less goes straight
        // to the pool.
        if (rest > 0) {
            stone->quantity = rest;
            stones.emplace_back(stone);
        } else {
            Pool()->AddItemToPool(std::unique_ptr<Item>(stone));
        }
    } else if (auto* shard = dynamic_cast<Shard*>(item)) {
        shards.emplace_back(shard);
    } else if (auto* prop = dynamic_cast<Prop*>(item)) {
        const int rest = MergeInto(props, *prop);
        if (rest > 0) {
            prop->quantity = rest;
            props.emplace_back(prop);
        } else {
            Pool()->AddItemToPool(std::unique_ptr<Item>(prop));
        }
    }
    return true;
}

bool InventoryManager::SellItem(Item* item) {
    // Only an item with an id that lies in the bag can be sold, so worn equipment has to be taken
    // off first.
    if (!item || item->id == 0 || item->position != ItemPositionEnum::INVENTORY) return false;
    if (item->isLocked) return false;
    // Read while the item is still in its list; once it is handed to the pool it is no longer ours
    // to look at.
    const int price = ItemPrice::Sale(item);
    std::unique_ptr<Item> removed;
    // The search stops at the first list that gives the item up. An item in none of them is not
    // paid for.
    if (!RemoveFrom(equipments, item, removed) && !RemoveFrom(stones, item, removed) &&
        !RemoveFrom(shards, item, removed) && !RemoveFrom(props, item, removed))
        return false;
    Pool()->AddItemToPool(std::move(removed));
    if (UserManager* user = UserManager::Current()) {
        if (HeroWallet* wallet = user->Wallet()) wallet->AddGold(price);
    } else {
        Log::Error("Inventory: no user record to pay the sale into");
    }
    return true;
}

bool InventoryManager::RemoveItem(Item* item) {
    // The position is not checked, unlike in SellItem, so worn equipment can be removed as well.
    if (!item || item->isLocked) return false;
    std::unique_ptr<Item> removed;
    if (!RemoveFrom(equipments, item, removed) && !RemoveFrom(stones, item, removed) &&
        !RemoveFrom(shards, item, removed) && !RemoveFrom(props, item, removed))
        return false;
    // A worn item that leaves must leave its slot too.
    if (auto* equipment = dynamic_cast<Equipment*>(removed.get()))
        if (UserManager* user = UserManager::Current())
            if (HeroInventory* slots = user->Inventory()) slots->Forget(equipment);
    // Comes after the slot has let go, so that no slot refers to an item already in the pool.
    Pool()->AddItemToPool(std::move(removed));
    return true;
}

// All or nothing: the total over all stacks is compared first, so a shortage changes no stack.
// Stacks are then used up in list order.
bool InventoryManager::Consume(bool fromStones, const std::string& codeId, int quantity) {
    const int held = fromStones ? CountStoneWithId(codeId) : CountPropWithId(codeId);
    // Asking for nothing succeeds, even when none is held.
    if (quantity <= 0) return true;
    if (held < quantity) return false;
    auto consume = [&](auto& list) {
        // The index moves only past stacks of another code; after an erase the next stack already
        // sits at the same index.
        for (std::size_t i = 0; i < list.size() && quantity > 0;) {
            auto& stack = list[i];
            if (!stack->data || stack->data->CodeId() != codeId) {
                ++i;
                continue;
            }
            // An equal quantity takes the other branch, so no stack is left at 0. Taking 5 from
            // stacks of 3 and 4 removes the first and leaves 2 in the second.
            if (quantity < stack->quantity) {
                stack->quantity -= quantity;
                quantity = 0;
            } else {
                quantity -= stack->quantity;
                std::unique_ptr<Item> removed(stack.release());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                Pool()->AddItemToPool(std::move(removed));
            }
        }
    };
    if (fromStones)
        consume(stones);
    else
        consume(props);
    return true;
}

bool InventoryManager::RemoveStone(const std::string& codeId, int quantity) { return Consume(true, codeId, quantity); }
bool InventoryManager::RemoveProp(const std::string& codeId, int quantity) { return Consume(false, codeId, quantity); }

int InventoryManager::CountStoneWithId(const std::string& codeId) const { return CountWithCode(stones, codeId); }
int InventoryManager::CountPropWithId(const std::string& codeId) const { return CountWithCode(props, codeId); }

// The pointers are borrowed: the lists still own the items, and a sale, a removal or a load makes
// them invalid.
void InventoryManager::FetchListItems(std::vector<Equipment*>& fetchList) const { FetchBag(equipments, fetchList); }
void InventoryManager::FetchListItems(std::vector<Stone*>& fetchList) const { FetchBag(stones, fetchList); }
void InventoryManager::FetchListItems(std::vector<Shard*>& fetchList) const { FetchBag(shards, fetchList); }
void InventoryManager::FetchListItems(std::vector<Prop*>& fetchList) const { FetchBag(props, fetchList); }

// ALL appends equipment, shards, stones and props in that order. Results are added behind what
// fetchList already holds.
void InventoryManager::FetchListItems(std::vector<Item*>& fetchList, int type) const {
    switch (type) {
        case InventoryItemType::ALL:
            FetchBagItems(equipments, fetchList);
            FetchBagItems(shards, fetchList);
            FetchBagItems(stones, fetchList);
            FetchBagItems(props, fetchList);
            break;
        case InventoryItemType::EQUIPMENT: FetchBagItems(equipments, fetchList); break;
        case InventoryItemType::STONE: FetchBagItems(stones, fetchList); break;
        case InventoryItemType::SHARD: FetchBagItems(shards, fetchList); break;
        case InventoryItemType::PROP: FetchBagItems(props, fetchList); break;
        // JEWEL lands here too, as no list holds that kind.
        default: break;
    }
}

void InventoryManager::FetchHeroEquippedItem(std::vector<Equipment*>& fetchList) const {
    for (const auto& item : equipments)
        if (item->id != 0 && item->position == ItemPositionEnum::HERO_EQUIP) fetchList.push_back(item.get());
}

// TypeId gives 0 for equipment without a definition or type, so a type of 0 collects those pieces.
void InventoryManager::FetchListEquipmentWithSameType(int type, std::vector<Equipment*>& fetchList) const {
    for (const auto& item : equipments)
        if (item->id != 0 && item->position == ItemPositionEnum::INVENTORY && item->TypeId() == type)
            fetchList.push_back(item.get());
}
