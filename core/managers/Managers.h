#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/BaseManager.h"
#include "core/managers/ManagerId.h"
#include "platform/scene/Ref.h"

class ManagerAutoSave;

// The registry of the player's managers: load, save, autosave, clear, cloud text.
class Managers {
public:
    static constexpr const char* cloud_elementSeperate = "@@cloudSep@@";
    static constexpr const char* cloud_keySeperate = "##key##";

    struct DownloadResult {
        bool success = false;
        std::string error;
    };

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
    // Saves every manager, flushes the store and restarts the autosave clock.
    bool SaveData();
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

    // Registration order is the order of every pass: user manager, inventory manager.
    std::vector<std::pair<std::uint8_t, std::unique_ptr<BaseManager>>> managers_;
    Ref<ManagerAutoSave> autoSave_;
};
