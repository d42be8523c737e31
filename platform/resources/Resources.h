#pragma once
// Read-only game assets under the data folder. Assets are named as the game names
// them: a relative path without extension ("Config/global-config"). Absolute paths
// and ".." are refused (logged, no value).
//
// Default root: $KESTRIVON_DATA, else a "data" folder next to the executable or in
// one of its three parent folders.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct ResourceEntry {
    std::string name;  // file name without extension
    std::string path;  // full path on disk
};

class Resources {
public:
    static void SetRoot(const std::string& path);
    static std::string Root();

    // The full path of an existing asset, trying each extension in order ("" = as given).
    static std::optional<std::string> FullPath(const std::string& path,
                                               const std::vector<std::string>& extensions = {".json", ".txt", ""});

    // Tries ".json", ".txt", then the exact name. Missing: no value (not logged).
    static std::optional<std::string> LoadText(const std::string& path);
    // Missing or not JSON: no value; a parse error is logged with the file name.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);

    // Files directly in a folder whose extension is in the list (any when empty;
    // compared case-insensitively, with the dot: ".wav"), sorted by name.
    static std::vector<ResourceEntry> LoadAll(const std::string& folder,
                                              const std::vector<std::string>& extensions = {});
};
