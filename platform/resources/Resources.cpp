/*
 * Turns relative asset names into files under one data root and reads them as text, JSON or folder
 * listings. The root is found on first use, unless it was set before, and then kept in
 * process-wide state until an engine reset. Single-file loads resolve the name through FullPath
 * first. A name that matches no file gives an empty result without a log line, while refused
 * names, unreadable files and invalid JSON are logged.
 */
#include "platform/resources/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/EngineHooks.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

namespace fs = std::filesystem;

namespace {

struct ResourceState {
    std::string root;
    bool resolved = false;
    bool hookRegistered = false;
};

ResourceState& State() {
    static ResourceState state;
    if (!state.hookRegistered) {
        state.hookRegistered = true;
        // The reset also clears hookRegistered, so the next State() call registers the hook again.
        // A root given to SetRoot is forgotten too.
        EngineHooks::AddResetHook([] { state = ResourceState{}; });
    }
    return state;
}

// A non-empty environment value wins and is not checked for existence. Otherwise the executable's
// folder and up to three parents are searched: /opt/app/build/bin/prog tries data in bin, build,
// app, then opt. The last resort is relative to the working directory.
std::string FindDefaultRoot() {
    const char* env = std::getenv("KESTRIVON_DATA");
    if (env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        for (int up = 0; up <= 3 && !dir.empty(); ++up) {
            if (fs::is_directory(dir / "data", ec)) return (dir / "data").string();
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return "data";
}

// Asset names are relative and stay inside the root.
bool IsSafeName(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\0') != std::string::npos) return false;
    // Whole parts are compared, so "a..b" passes while "a/../b" and "a\..\b" are refused.
    for (const std::string& part : Str::Split(path, std::vector<std::string>{"/", "\\"}))
        if (part == "..") return false;
    return true;
}

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only a read error on the file counts as failure; an empty file yields an empty string.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace

void Resources::SetRoot(const std::string& path) {
    ResourceState& s = State();
    s.root = path;
    s.resolved = true;
}

std::string Resources::Root() {
    ResourceState& s = State();
    if (!s.resolved) {
        s.root = FindDefaultRoot();
        s.resolved = true;
    }
    return s.root;
}

// Extensions are tried in the given order and the first regular file wins, so their order sets
// precedence.
std::optional<std::string> Resources::FullPath(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafeName(path)) {
        Log::Error("Resources: refused asset path \"" + path + "\" (must be relative, without \"..\")");
        return std::nullopt;
    }
    fs::path base = fs::path(Root()) / path;
    for (const std::string& ext : extensions) {
        fs::path candidate = base;
        // Appends to the text instead of replacing an extension: "icon.v2" with ".png" becomes
        // "icon.v2.png".
        candidate += ext;
        if (IsRegularFile(candidate)) return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto full = FullPath(path);
    if (!full) return std::nullopt;
    auto text = ReadFile(*full);
    if (!text) Log::Error("Resources: cannot read " + *full);
    return text;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto full = FullPath(path);
    if (!full) return std::nullopt;
    auto text = ReadFile(*full);
    if (!text) {
        Log::Error("Resources: cannot read " + *full);
        return std::nullopt;
    }
    std::string error;
    auto value = Json::Parse(*text, &error);
    if (!value) Log::Error("Resources: " + *full + " is not valid JSON", error);
    return value;
}

// Lists one folder without descending into subfolders; an empty folder name means the root itself.
// A folder that cannot be opened gives an empty list.
std::vector<ResourceEntry> Resources::LoadAll(const std::string& folder, const std::vector<std::string>& extensions) {
    std::vector<ResourceEntry> out;
    if (!folder.empty() && !IsSafeName(folder)) {
        Log::Error("Resources: refused asset folder \"" + folder + "\"");
        return out;
    }
    fs::path dir = folder.empty() ? fs::path(Root()) : fs::path(Root()) / folder;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        std::error_code fec;
        if (!entry.is_regular_file(fec)) continue;
        const fs::path& p = entry.path();
        std::string name = p.filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (!extensions.empty()) {
            // The extension includes its dot, so callers must pass ".png", not "png"; case is
            // ignored.
            std::string ext = Str::ToLower(p.extension().string());
            bool wanted = std::any_of(extensions.begin(), extensions.end(),
                                      [&](const std::string& e) { return Str::ToLower(e) == ext; });
            if (!wanted) continue;
        }
        out.push_back({p.stem().string(), p.string()});
    }
    // Directory order is unspecified, so sorting keeps results repeatable. Equal stems fall back
    // to the path: a.jpg comes before a.png.
    std::sort(out.begin(), out.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    return out;
}
