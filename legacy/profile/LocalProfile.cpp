/*
 * Turns the stored profile text into a LocalUserProfile and back. There are two ways in: the
 * ReadJson methods report failures through the caller's reader, while ProfileFromJSON takes the
 * text apart itself, so that one bad field or item does not cost the rest. On the way out, the
 * profile's ToJson nests the inventory's, and ProfileToJSON turns the result into text.
 * ProfileSystem creates the LocalProfile and calls InitProfile at once; SaveProfile writes
 * whatever the profile holds at that moment.
 */
#include "legacy/profile/LocalUserProfile.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/RecordBackup.h"
#include "legacy/profile/ProfileSystem.h"
#include "platform/json/Json.h"
#include "platform/store/KeyValueStore.h"

namespace {
// A null element of a list is skipped.
template <class T>
void ReadList(Json::Reader& r, const char* name, std::vector<T>& out) {
    // Reading goes to a temporary first, so a list that fails to read leaves out as it was; out is
    // cleared only when there is something to replace it. The outer optional marks a list that was
    // not given, the inner one a null element.
    std::optional<std::vector<std::optional<T>>> raw;
    r.Field(name, raw);
    if (!r.Ok() || !raw) return;
    out.clear();
    for (auto& element : *raw)
        if (element) out.push_back(std::move(*element));
}
}  // namespace

void GameInventory::ReadJson(Json::Reader& r) {
    r.Field("head", head).Field("armor", armor).Field("shield", shield).Field("amulet", amulet);
    r.Field("leftRing", leftRing).Field("rightRing", rightRing).Field("weapon", weapon).Field("charm", charm);
    ReadList(r, "equipItems", equipItems);
    ReadList(r, "miscItems", miscItems);
}

nlohmann::ordered_json GameInventory::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // These keys must match the ones read by ReadJson and LenientInventory; renaming one here
    // alone would lose that slot on the next load. An empty slot is written as null rather than
    // left out.
    const std::pair<const char*, const std::optional<ItemEquipmentData>*> slots[] = {
        {"head", &head},         {"armor", &armor},         {"shield", &shield}, {"amulet", &amulet},
        {"leftRing", &leftRing}, {"rightRing", &rightRing}, {"weapon", &weapon}, {"charm", &charm}};
    for (const auto& [name, slot] : slots) j[name] = *slot ? (*slot)->ToJson() : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json equip = nlohmann::ordered_json::array();
    for (const auto& e : equipItems) equip.push_back(e.ToJson());
    nlohmann::ordered_json misc = nlohmann::ordered_json::array();
    for (const auto& m : miscItems) misc.push_back(m.ToJson());
    j["equipItems"] = std::move(equip);
    j["miscItems"] = std::move(misc);
    return j;
}

// Numbers the slots in the same order as ToJson, so 0 gives head, 4 gives leftRing and 7 gives
// charm; an index outside 0 to 7 gives null. The pointer leads into this object: writing through
// it changes the inventory, and it must not be used after the inventory is gone.
std::optional<ItemEquipmentData>* GameInventory::TextSlots(int index) {
    std::optional<ItemEquipmentData>* slots[] = {&head,     &armor,     &shield, &amulet,
                                                 &leftRing, &rightRing, &weapon, &charm};
    return index >= 0 && index < 8 ? slots[index] : nullptr;
}

void LocalUserProfile::ReadJson(Json::Reader& r) {
    r.Field("name", name);
    for (auto [field, value] :
         {std::pair{"level", &level}, {"exp", &exp}, {"gold", &gold}, {"gem", &gem}, {"unlock", &unlock}})
        legacy_json::ReadSaturated(r, field, *value);
    r.Field("heroInventory", heroInventory);
}

nlohmann::ordered_json LocalUserProfile::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["name"] = name;
    j["level"] = level;
    j["exp"] = exp;
    j["gold"] = gold;
    j["gem"] = gem;
    j["unlock"] = unlock;
    j["heroInventory"] = heroInventory.ToJson();
    return j;
}

namespace {

using Notes = LocalProfile::ReadNotes;

// Notes are optional throughout the reading code; the null checks sit here and in KeepText so that
// callers can pass the pointer on unchecked.
void Note(Notes* notes, std::string line) {
    if (notes) notes->lines.push_back(std::move(line));
}
void KeepText(Notes* notes, const nlohmann::json& value) {
    if (notes) notes->unreadItems.push_back(Json::Dump(value));
}

// One profile field: a value that cannot be read leaves the default.
template <class Read>
void LenientField(const nlohmann::json& object, const char* name, Read read, Notes* notes) {
    // Each field gets a reader of its own, so a failure here cannot affect the fields read before
    // or after it.
    Json::Reader r(object);
    read(r, name);
    if (!r.Ok()) Note(notes, r.Error() + "; the field keeps its default");
}

// One item: read whole or not at all; one that cannot be read is left out and its
// text kept.
template <class T>
bool LenientItem(const nlohmann::json& value, const std::string& path, T& out, Notes* notes) {
    std::string error;
    if (Json::ConvertAt(value, out, path, &error)) return true;
    Note(notes, error + "; the item is left out and kept aside");
    KeepText(notes, value);
    return false;
}

// Appends to out without clearing it, so the caller must pass an empty list, as ProfileFromJSON
// does with its new profile. A missing or null list adds no note.
template <class T>
void LenientList(const nlohmann::json& inventory, const char* name, std::vector<T>& out, Notes* notes) {
    const std::string path = std::string("heroInventory.") + name;
    auto it = inventory.find(name);
    if (it == inventory.end() || it->is_null()) return;
    if (!it->is_array()) {
        Note(notes, Json::TypeError(path, "an array", *it) + "; it is read as empty and kept aside");
        KeepText(notes, *it);
        return;
    }
    // The index in the path is the position in the stored text, not in the result: for a null, an
    // unreadable and a good element, the note names [1] and out receives one item.
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& element = (*it)[i];
        if (element.is_null()) continue;
        T item;
        if (LenientItem(element, path + "[" + std::to_string(i) + "]", item, notes)) out.push_back(std::move(item));
    }
}

void LenientInventory(const nlohmann::json& inventory, GameInventory& out, Notes* notes) {
    const std::pair<const char*, std::optional<ItemEquipmentData>*> slots[] = {
        {"head", &out.head},         {"armor", &out.armor},         {"shield", &out.shield}, {"amulet", &out.amulet},
        {"leftRing", &out.leftRing}, {"rightRing", &out.rightRing}, {"weapon", &out.weapon}, {"charm", &out.charm}};
    for (const auto& [name, slot] : slots) {
        auto it = inventory.find(name);
        if (it == inventory.end() || it->is_null()) continue;
        // The item reaches the slot only after a whole read, so a failed one leaves the slot empty
        // instead of half filled.
        ItemEquipmentData item;
        if (LenientItem(*it, std::string("heroInventory.") + name, item, notes)) *slot = std::move(item);
    }
    LenientList(inventory, "equipItems", out.equipItems, notes);
    LenientList(inventory, "miscItems", out.miscItems, notes);
}

}  // namespace

bool LocalProfile::ProfileFromJSON(const std::string& text, LocalUserProfile& out, std::string* error,
                                   ReadNotes* notes) {
    // A name cut inside an emoji leaves half of a surrogate pair, which would fail the
    // whole text: it is read as U+FFFD instead.
    int mended = 0;
    const std::string readable = Json::MendLoneSurrogates(text, &mended);
    const auto parsed = Json::Parse(readable, error);
    if (!parsed) return false;
    if (!parsed->is_object()) {
        if (error) *error = std::string("expected an object, got ") + Json::TypeName(*parsed);
        return false;
    }
    if (mended > 0)
        Note(notes, "the profile holds " + std::to_string(mended) +
                        " half of a character cut in two (a name cut inside an emoji); each is read as U+FFFD");
    const nlohmann::json& object = *parsed;
    legacy_json::ChangedNumbers changed;
    // Values are gathered in a local profile that starts at the defaults and is moved into out at
    // the very end; the early returns above leave out untouched.
    LocalUserProfile profile;
    LenientField(
        object, "name", [&](Json::Reader& r, const char* name) { r.Field(name, profile.name); }, notes);
    for (auto [name, value] : {std::pair{"level", &profile.level},
                               {"exp", &profile.exp},
                               {"gold", &profile.gold},
                               {"gem", &profile.gem},
                               {"unlock", &profile.unlock}}) {
        // A first-generation writer always writes the five numbers.
        auto it = object.find(name);
        // The read comes after this check, so value still points at the default: a text without
        // gold gives "gold: missing; the field keeps its default 0".
        if (it == object.end() || it->is_null())
            Note(notes, std::string(name) + ": " + (it == object.end() ? "missing" : "null") +
                            "; the field keeps its default " + std::to_string(*value));
        LenientField(
            object, name, [&](Json::Reader& r, const char* field) { legacy_json::ReadSaturated(r, field, *value); },
            notes);
    }
    auto inventory = object.find("heroInventory");
    if (inventory == object.end() || inventory->is_null()) {
        Note(notes, std::string("heroInventory: ") + (inventory == object.end() ? "missing" : "null") +
                        "; the inventory is read as empty");
    } else if (inventory->is_object()) {
        LenientInventory(*inventory, profile.heroInventory, notes);
    } else {
        Note(notes, Json::TypeError("heroInventory", "an object", *inventory) +
                        "; the inventory is read as empty and kept aside");
        KeepText(notes, *inventory);
    }
    for (std::string& line : changed.lines) Note(notes, std::move(line));
    out = std::move(profile);
    return true;
}

std::string LocalProfile::ProfileToJSON(const LocalUserProfile& profile) {
    // Writes one compact line and leaves non-ASCII characters unescaped. The replace handler puts
    // U+FFFD in place of invalid UTF-8, where the default handler would throw and the profile
    // would not be saved.
    return profile.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalProfile::InitProfile() {
    // Starting from a new profile covers the empty store, and also means that a second call drops
    // changes that were not saved.
    profile = LocalUserProfile();
    const std::string text = KeyValueStore::GetString(key, "");
    if (text.empty()) return;
    std::string error;
    if (!ProfileFromJSON(text, profile, &error)) {
        profile = LocalUserProfile();
        // The backup receives the text exactly as it was stored, before any mending, together with
        // the reason it was refused.
        RecordBackup::Keep(key, text, error);
    }
}

void LocalProfile::SaveProfile() {
    KeyValueStore::SetString(key, ProfileToJSON(profile));
    KeyValueStore::Save();
}

void ProfileSystem::InitSystem() {
    SU_SingletonSystem::InitSystem();
    local_ = std::make_unique<LocalProfile>();
    local_->InitProfile();
}

// Null both when there is no instance and when the instance has not yet run InitSystem, so callers
// must check. The system keeps ownership of the profile.
LocalProfile* ProfileSystem::localProfile() {
    ProfileSystem* system = Instance();
    return system ? system->local_.get() : nullptr;
}
