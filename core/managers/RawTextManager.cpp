/*
 * Moves opaque texts between the store, memory and the cloud entries without looking inside them.
 * keys_ and texts_ are parallel, so index i means the same record in both.
 */
#include "core/managers/RawTextManager.h"

#include "platform/store/KeyValueStore.h"

// keys_ is declared before texts_ and so is initialised first; swapping the two members would size
// texts_ from an unset vector.
RawTextManager::RawTextManager(std::vector<std::string> keys) : keys_(std::move(keys)), texts_(keys_.size()) {}

void RawTextManager::Load() {
    for (std::size_t i = 0; i < keys_.size(); ++i) texts_[i] = KeyValueStore::GetString(keys_[i], "");
}

void RawTextManager::Save() {
    for (std::size_t i = 0; i < keys_.size(); ++i) KeyValueStore::SetString(keys_[i], texts_[i]);
}

void RawTextManager::CollectUploadData(CloudText::Entries& data) {
    for (std::size_t i = 0; i < keys_.size(); ++i) data.emplace_back(keys_[i], texts_[i]);
}

void RawTextManager::PopulateDownloadData(const DownloadData& data) {
    // A key the download lacks becomes the empty text; the old one is not kept.
    for (std::size_t i = 0; i < keys_.size(); ++i) texts_[i] = TextOf(data, keys_[i]);
}

void RawTextManager::ClearAllData() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        texts_[i].clear();
        KeyValueStore::SetString(keys_[i], "");
    }
}

const std::string& RawTextManager::Text(const std::string& key) const {
    static const std::string empty;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return texts_[i];
    }
    return empty;
}
