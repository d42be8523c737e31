#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/BaseManager.h"
#include "core/managers/ManagerId.h"
#include "platform/scene/Ref.h"

class ManagerAutoSave;

// The registry of the player's managers: load, save, autosave, clear, cloud text.
// The managers themselves belong to the model: their owner plugs in their creators
// before a registry is made (the game does so at start).
class Managers {
public:
    using Creator = std::function<std::unique_ptr<BaseManager>()>;

    static constexpr const char* cloud_elementSeperate = "@@cloudSep@@";
    static constexpr const char* cloud_keySeperate = "##key##";

    struct DownloadResult {
        bool success = false;
        std::string error;
    };

    // Plugs in the creator of the manager under id. A new registry makes one manager
    // per creator, in the order the ids were first plugged in. Creators are wiring, not
    // state: they survive the reset between tests.
    static void SetCreator(std::uint8_t id, Creator creator);
    template <class T>
    static void SetCreator(std::uint8_t id) {
        SetCreator(id, [] { return std::unique_ptr<BaseManager>(std::make_unique<T>()); });
    }

    Managers();
    ~Managers();
    Managers(const Managers&) = delete;
    Managers& operator=(const Managers&) = delete;

    template <class T>
    T* Get(std::uint8_t id) const {
        for (const auto& [key, manager] : managers_) {
            if (key == id) return dynamic_cast<T*>(manager.get());
        }
        return nullptr;
    }

    void LoadData();
    // Saves every manager, flushes the store and restarts the autosave clock. The
    // writes of alsoWrite, run after the managers' and before the flush, go to the
    // file in the same transaction: all of them or none.
    bool SaveData(const std::function<void()>& alsoWrite = {});
    // Saves the managers that are a T and flushes; the autosave clock runs on.
    template <class T>
    bool SaveIndividual() {
        for (auto& entry : managers_) {
            if (dynamic_cast<T*>(entry.second.get())) entry.second->Save();
        }
        return FlushStore();
    }

    std::string CollectUploadData();
    // Replaces every record from a cloud text, then sets up and saves everything.
    // A text with a repeated key, with neither the hero nor the user record, or
    // with a record that cannot be read changes nothing.
    DownloadResult PopulateDownloadData(const std::string& text);
    void ClearAllData();

    ManagerAutoSave* autoSaveHelper() const { return autoSave_.get(); }

private:
    static bool FlushStore();
    void Register(std::uint8_t id, std::unique_ptr<BaseManager> manager);

    // Registration order is the order of every pass (the game's: user manager,
    // inventory manager).
    std::vector<std::pair<std::uint8_t, std::unique_ptr<BaseManager>>> managers_;
    Ref<ManagerAutoSave> autoSave_;
};
