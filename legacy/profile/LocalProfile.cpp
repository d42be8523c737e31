#include "legacy/profile/LocalUserProfile.h"

#include "legacy/profile/ProfileSystem.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

nlohmann::ordered_json GameInventory::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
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

std::optional<ItemEquipmentData>* GameInventory::TextSlots(int index) {
    std::optional<ItemEquipmentData>* slots[] = {&head, &armor, &shield, &amulet, &leftRing, &rightRing, &weapon, &charm};
    return index >= 0 && index < 8 ? slots[index] : nullptr;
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

bool LocalProfile::ProfileFromJSON(const std::string& text, LocalUserProfile& out, std::string* error) {
    LocalUserProfile parsed;
    if (!Json::ReadRecord(std::string_view(text), parsed, error)) return false;
    out = std::move(parsed);
    return true;
}

std::string LocalProfile::ProfileToJSON(const LocalUserProfile& profile) {
    return profile.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalProfile::InitProfile() {
    profile = LocalUserProfile();
    const std::string text = KeyValueStore::GetString(key, "");
    if (text.empty()) return;
    std::string error;
    if (!ProfileFromJSON(text, profile, &error)) {
        profile = LocalUserProfile();
        const std::string backup = std::string(key) + ".bak";
        if (!KeyValueStore::HasKey(backup)) KeyValueStore::SetString(backup, text);
        Log::Error("The first-generation profile could not be read (" + error + "); a new one is used");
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

LocalProfile* ProfileSystem::localProfile() {
    ProfileSystem* system = Instance();
    return system ? system->local_.get() : nullptr;
}
