/*
 * Holds one manager per plugged-in creator and runs load, save, upload, download and clear as
 * passes over them in registration order. The managers write their records into the key-value
 * store, and a single flush then puts them on file. A scene object made by the constructor drives
 * the periodic save through a raw pointer back to the registry, which the destructor clears.
 */
#include "core/managers/Managers.h"

#include "core/managers/ManagerAutoSave.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr const char* kHeroKey = "__USER_MNG_HERO__";
constexpr const char* kUserKey = "__USER_MNG_USER__";

// A function-local static is built at first use, so creators can be plugged in even during static
// initialisation.
std::vector<std::pair<std::uint8_t, Managers::Creator>>& Creators() {
    static std::vector<std::pair<std::uint8_t, Managers::Creator>> creators;
    return creators;
}
}  // namespace

void Managers::SetCreator(std::uint8_t id, Creator creator) {
    auto& creators = Creators();
    for (auto& entry : creators) {
        if (entry.first == id) {
            // Replacing in place keeps the id's position, and with it the order of every pass.
            entry.second = std::move(creator);
            return;
        }
    }
    creators.emplace_back(id, std::move(creator));
}

Managers::Managers() {
    Log::Info("Create manager?");
    for (const auto& [id, creator] : Creators()) {
        // An empty creator, or one that returns null, leaves its id unregistered, so Get returns
        // null for it.
        if (auto manager = creator ? creator() : nullptr) Register(id, std::move(manager));
    }
    if (managers_.empty()) Log::Warning("Managers: no manager is plugged in");
    // A separate loop, so that no Init runs before all managers are registered.
    for (auto& entry : managers_) entry.second->Init();

    GameObject* holder = GameObject::Create("__AUTO_SAVE__");
    DontDestroyOnLoad(holder);
    auto* autoSave = holder->AddComponent<ManagerAutoSave>();
    autoSave->manager = this;
    // Held as a Ref because the scene can destroy the object first; each use checks for null.
    autoSave_ = Ref<ManagerAutoSave>(autoSave);
}

Managers::~Managers() {
    // The autosave object belongs to the scene world, which may already be going
    // away (process exit); it is only told to stop saving.
    if (auto* autoSave = autoSave_.get()) autoSave->manager = nullptr;
}

void Managers::Register(std::uint8_t id, std::unique_ptr<BaseManager> manager) {
    managers_.emplace_back(id, std::move(manager));
}

bool Managers::FlushStore() { return KeyValueStore::Save(); }

void Managers::LoadData() {
    for (auto& entry : managers_) entry.second->Load();
    for (auto& entry : managers_) entry.second->Setup();
}

bool Managers::SaveData(const std::function<void()>& alsoWrite) {
    for (auto& entry : managers_) entry.second->Save();
    if (alsoWrite) alsoWrite();
    const bool flushed = FlushStore();
    // The clock restarts whatever the flush returned, so the next automatic attempt comes a full
    // interval later.
    if (auto* autoSave = autoSave_.get()) autoSave->ResetClock();
    return flushed;
}

std::string Managers::CollectUploadData() {
    CloudText::Entries entries;
    for (auto& entry : managers_) entry.second->CollectUploadData(entries);
    return CloudText::Pack(entries);
}

// Every refusal of the text comes before the first record is replaced: first repeated keys, then
// the two required records, then each manager's own parse.
Managers::DownloadResult Managers::PopulateDownloadData(const std::string& text) {
    std::string repeated;
    auto pairs = CloudText::Unpack(text, &repeated);
    if (!pairs) {
        Log::Error("Cloud data refused: the key " + repeated + " occurs twice");
        return {false, "The cloud data holds the key " + repeated + " twice"};
    }
    // An empty or foreign download must never wipe the local save.
    if (!pairs->count(kHeroKey) && !pairs->count(kUserKey)) {
        Log::Error("Cloud data refused: it holds neither the hero nor the user record");
        return {false, "The cloud data holds no hero and no user record"};
    }
    // Parsing and replacing must stay separate loops: if the second manager refuses its text, the
    // first has not yet given up its old records.
    for (auto& entry : managers_) {
        std::string error;
        if (!entry.second->PrepareDownloadData(*pairs, &error)) {
            Log::Error("Cloud data refused: " + error);
            return {false, error};
        }
    }
    for (auto& entry : managers_) entry.second->PopulateDownloadData(*pairs);
    for (auto& entry : managers_) entry.second->Setup();
    if (!SaveData()) return {false, "The downloaded data could not be saved"};
    return {true, {}};
}

void Managers::ClearAllData() {
    for (auto& entry : managers_) entry.second->ClearAllData();
    FlushStore();
}
