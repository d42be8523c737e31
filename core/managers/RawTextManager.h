#pragma once
// A manager that keeps the texts of its keys as read and writes them back
// unchanged: for records whose own form is not read here.
#include <string>
#include <utility>
#include <vector>

#include "core/managers/BaseManager.h"

class RawTextManager : public BaseManager {
public:
    explicit RawTextManager(std::vector<std::string> keys);

    void Load() override;
    void Save() override;
    void CollectUploadData(CloudText::Entries& data) override;
    void PopulateDownloadData(const DownloadData& data) override;
    void ClearAllData() override;

    const std::string& Text(const std::string& key) const;
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    std::vector<std::string> keys_;
    std::vector<std::string> texts_;
};
