#include "platform/store/KeyValueStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/EngineHooks.h"
#include "platform/datetime/DateTime.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr int KIND_TEXT = 1;
constexpr int KIND_INT = 2;

struct Entry {
    int kind = KIND_TEXT;
    std::string text;
    int num = 0;
};

struct StoreState {
    std::map<std::string, Entry> data;
    std::set<std::string> dirty;
    bool clearAll = false;  // DeleteAll since the last Save: wipe the table first
    sqlite3* db = nullptr;
    std::string path;
    std::string lastError;
    bool hookRegistered = false;
};

StoreState& Raw() {
    static StoreState state;
    return state;
}

void CloseDb(StoreState& s) {
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
    s.path.clear();
    s.data.clear();
    s.dirty.clear();
    s.clearAll = false;
}

StoreState& State() {
    StoreState& s = Raw();
    if (!s.hookRegistered) {
        s.hookRegistered = true;
        EngineHooks::AddResetHook([] {
            StoreState& st = Raw();
            CloseDb(st);
            st.lastError.clear();
            st.hookRegistered = false;
        });
    }
    return s;
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        if (error) *error = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class OpenResult { Ok, Corrupt, Failed };

// Opens, configures and loads the file into `data`.
OpenResult TryOpen(const std::string& path, sqlite3** out, std::map<std::string, Entry>& data,
                   std::string& error) {
    data.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](OpenResult r, const std::string& what) {
        error = what;
        if (db) sqlite3_close_v2(db);
        return r;
    };
    if (rc != SQLITE_OK) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed,
                                     std::string("cannot open: ") + sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    if (sqlite3_db_readonly(db, "main") == 1) return fail(OpenResult::Failed, "the file is read-only");

    // journal_mode answers a row with the mode in force; anything but "wal" means the
    // folder does not let us create the log file.
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    std::string mode = (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                           ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
    sqlite3_finalize(stmt);
    if (IsCorruption(rc)) return fail(OpenResult::Corrupt, sqlite3_errmsg(db));
    if (rc != SQLITE_ROW) return fail(OpenResult::Failed, sqlite3_errmsg(db));
    if (mode != "wal") return fail(OpenResult::Failed, "cannot use a write-ahead log (journal mode " + mode + ")");

    std::string err;
    if (!Exec(db, "PRAGMA synchronous=FULL", &err)) return fail(OpenResult::Failed, err);

    stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    std::string check = (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                            ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW || check != "ok")
        return fail(OpenResult::Corrupt, check.empty() ? sqlite3_errmsg(db) : check);

    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT, num INTEGER)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
    // Prove that we can write before the player plays a session that cannot be saved.
    if (!Exec(db, "BEGIN IMMEDIATE", &err) || !Exec(db, "COMMIT", &err)) return fail(OpenResult::Failed, err);

    stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, text, num FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail(OpenResult::Corrupt, std::string("unexpected table layout: ") + sqlite3_errmsg(db));
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(stmt, 0);
        if (!key) continue;
        Entry e;
        e.kind = sqlite3_column_int(stmt, 1);
        if (e.kind == KIND_TEXT) {
            const unsigned char* t = sqlite3_column_text(stmt, 2);
            if (t) e.text.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt, 2));
        } else if (e.kind == KIND_INT) {
            sqlite3_int64 n = sqlite3_column_int64(stmt, 3);
            if (n < INT32_MIN || n > INT32_MAX) {
                Log::Warning(std::string("KeyValueStore: integer out of range ignored for key ") +
                             reinterpret_cast<const char*>(key));
                continue;
            }
            e.num = static_cast<int>(n);
        } else {
            Log::Warning(std::string("KeyValueStore: unknown kind ignored for key ") +
                         reinterpret_cast<const char*>(key));
            continue;
        }
        data[reinterpret_cast<const char*>(key)] = std::move(e);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        data.clear();
        return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
    }
    *out = db;
    return OpenResult::Ok;
}

bool CreateOwnerOnlyFile(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::string("cannot create the file: ") + std::strerror(errno);
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// Renames the store (and its log files) aside; never deletes a player's file.
bool MoveAside(const std::string& path, std::string& movedTo) {
    std::string base = path + ".corrupt-" + DateTime::UtcNow().Format("yyyyMMdd-HHmmss");
    movedTo = base;
    std::error_code ec;
    for (int n = 2; fs::exists(movedTo, ec); ++n) movedTo = base + "-" + std::to_string(n);
    fs::rename(path, movedTo, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ec2;
        if (fs::exists(path + suffix, ec2)) fs::rename(path + suffix, movedTo + suffix, ec2);
    }
    return true;
}

bool EnsureFolder(const fs::path& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Create missing levels one by one so the new ones can be made owner-only.
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the folder " + it->string() + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!fs::is_directory(folder, ec)) {
        error = "not a folder: " + folder.string();
        return false;
    }
    return true;
}

}  // namespace

bool KeyValueStore::Open(const std::string& path, std::string* error) {
    StoreState& s = State();
    CloseDb(s);
    auto fail = [&](const std::string& why) {
        s.lastError = "cannot open the store " + path + ": " + why;
        Log::Error(s.lastError);
        if (error) *error = s.lastError;
        return false;
    };
    if (path.empty()) return fail("no path");
    std::string err;
    if (!EnsureFolder(fs::path(path).parent_path(), err)) return fail(err);
    if (!CreateOwnerOnlyFile(path, err)) return fail(err);

    sqlite3* db = nullptr;
    OpenResult r = TryOpen(path, &db, s.data, err);
    if (r == OpenResult::Corrupt) {
        std::string movedTo;
        if (!MoveAside(path, movedTo)) return fail("damaged (" + err + ") and cannot be moved aside");
        Log::Error("KeyValueStore: the store " + path + " is damaged (" + err + "); kept as " + movedTo +
                   ", starting a new store");
        if (!CreateOwnerOnlyFile(path, err)) return fail(err);
        r = TryOpen(path, &db, s.data, err);
    }
    if (r != OpenResult::Ok) return fail(err);
    s.db = db;
    s.path = path;
    s.lastError.clear();
    return true;
}

void KeyValueStore::Close() { CloseDb(State()); }

bool KeyValueStore::IsOpen() { return State().db != nullptr; }

std::string KeyValueStore::OpenPath() { return State().path; }

std::string KeyValueStore::DefaultPath(const std::string& profile) {
    // The profile names a folder: keep it to one plain path segment.
    std::string safe;
    for (char c : profile) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    if (safe.empty()) safe = "default";
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "kestrivon" / safe / "store.db").string();
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) {
    StoreState& s = State();
    auto it = s.data.find(key);
    return (it != s.data.end() && it->second.kind == KIND_TEXT) ? it->second.text : def;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    StoreState& s = State();
    Entry& e = s.data[key];
    e.kind = KIND_TEXT;
    e.text = value;
    e.num = 0;
    s.dirty.insert(key);
}

int KeyValueStore::GetInt(const std::string& key, int def) {
    StoreState& s = State();
    auto it = s.data.find(key);
    return (it != s.data.end() && it->second.kind == KIND_INT) ? it->second.num : def;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    StoreState& s = State();
    Entry& e = s.data[key];
    e.kind = KIND_INT;
    e.text.clear();
    e.num = value;
    s.dirty.insert(key);
}

bool KeyValueStore::HasKey(const std::string& key) { return State().data.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    StoreState& s = State();
    if (s.data.erase(key)) s.dirty.insert(key);
}

void KeyValueStore::DeleteAll() {
    StoreState& s = State();
    s.data.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool KeyValueStore::Save() {
    StoreState& s = State();
    if (!s.db) {
        s.dirty.clear();
        s.clearAll = false;
        return true;
    }
    if (s.dirty.empty() && !s.clearAll) return true;
    std::string err;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    auto done = [&](bool ok) {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        if (!ok) {
            if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
            s.lastError = "KeyValueStore: saving " + s.path + " failed: " + err;
            Log::Error(s.lastError);
        }
        return ok;
    };
    if (!Exec(s.db, "BEGIN IMMEDIATE", &err)) return done(false);
    if (s.clearAll && !Exec(s.db, "DELETE FROM kv", &err)) return done(false);
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO kv(key, kind, text, num) VALUES(?1, ?2, ?3, ?4)", -1,
                           &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s.db, "DELETE FROM kv WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK) {
        err = sqlite3_errmsg(s.db);
        return done(false);
    }
    for (const std::string& key : s.dirty) {
        auto it = s.data.find(key);
        sqlite3_stmt* stmt = it == s.data.end() ? erase : upsert;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != s.data.end()) {
            const Entry& e = it->second;
            sqlite3_bind_int(stmt, 2, e.kind);
            if (e.kind == KIND_TEXT) {
                sqlite3_bind_text(stmt, 3, e.text.data(), static_cast<int>(e.text.size()), SQLITE_TRANSIENT);
                sqlite3_bind_null(stmt, 4);
            } else {
                sqlite3_bind_null(stmt, 3);
                sqlite3_bind_int64(stmt, 4, e.num);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            err = sqlite3_errmsg(s.db);
            return done(false);
        }
    }
    if (!Exec(s.db, "COMMIT", &err)) return done(false);
    s.dirty.clear();
    s.clearAll = false;
    return done(true);
}

std::string KeyValueStore::LastError() { return State().lastError; }
