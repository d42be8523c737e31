#pragma once
#include <map>
#include <string>

#include "core/managers/CloudText.h"

// A manager of part of the player's records, each record stored as texts in the
// key-value store.
class BaseManager {
public:
    using DownloadData = std::map<std::string, std::string>;

    virtual ~BaseManager() = default;

    virtual void Init() {}
    virtual void Load() {}
    // Writes the records into the store without flushing it.
    virtual void Save() {}
    // Work that needs every manager loaded.
    virtual void Setup() {}
    // Adds this manager's keys with the texts Save would write now.
    virtual void CollectUploadData(CloudText::Entries& /*data*/) {}
    // First phase of a download: parses this manager's texts (a missing key is the
    // empty text) and keeps the result aside; false, with a reason, when a text
    // cannot be read. Nothing changes until every manager has parsed.
    virtual bool PrepareDownloadData(const DownloadData& /*data*/, std::string* /*error*/) { return true; }
    // Second phase: replaces the records with what PrepareDownloadData parsed,
    // without saving.
    virtual void PopulateDownloadData(const DownloadData& /*data*/) {}
    // Writes the empty text under each of the manager's keys.
    virtual void ClearAllData() {}

protected:
    static const std::string& TextOf(const DownloadData& data, const std::string& key) {
        static const std::string empty;
        auto it = data.find(key);
        return it == data.end() ? empty : it->second;
    }
};
