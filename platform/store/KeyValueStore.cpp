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
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/EngineHooks.h"
#include "platform/datetime/DateTime.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr int KIND_TEXT = 1;
constexpr int KIND_INT = 2;
// Never stored: a row read from the file that is neither a text nor an integer. It is
// kept in memory (and left as it is in the file) until the key is written or deleted.
constexpr int KIND_UNREADABLE = -1;

struct Entry {
    int kind = KIND_TEXT;
    std::string text;  // the text; for an unreadable row its raw value
    int num = 0;
    // The other column of a row read from the file (a hand edit or another program may
    // fill both), kept so that a backup of the row keeps it whole: the text column of
    // an integer row, the number column of a text row.
    std::optional<std::string> otherText;
    std::optional<sqlite3_int64> otherNum;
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

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    // Blobs and numbers come as their bytes / decimal text; NULL as empty.
    const void* p = sqlite3_column_type(stmt, column) == SQLITE_BLOB ? sqlite3_column_blob(stmt, column)
                                                                     : sqlite3_column_text(stmt, column);
    int n = sqlite3_column_bytes(stmt, column);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "integer";
        case SQLITE_FLOAT: return "real";
        case SQLITE_TEXT: return "text";
        case SQLITE_BLOB: return "blob";
        default: return "null";
    }
}

// A row is a text when its kind is 1 and it holds a text, and an integer when its kind
// is 2 and it holds a 32-bit number (the other column is ignored, as a row written by
// hand may fill it). Anything else (a kind changed by hand or by a flipped bit, which
// SQLite's checks do not see) is unreadable: its raw value is kept, the text if there
// is one, else the number.
Entry ReadRow(sqlite3_stmt* stmt, std::string& why) {
    const int kindType = sqlite3_column_type(stmt, 1);
    const int textType = sqlite3_column_type(stmt, 2);
    const int numType = sqlite3_column_type(stmt, 3);
    const sqlite3_int64 kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : 0;
    Entry e;
    if (kindType == SQLITE_INTEGER && kind == KIND_TEXT && textType == SQLITE_TEXT) {
        e.kind = KIND_TEXT;
        e.text = ColumnBytes(stmt, 2);
        if (numType == SQLITE_INTEGER) e.otherNum = sqlite3_column_int64(stmt, 3);
        return e;
    }
    if (kindType == SQLITE_INTEGER && kind == KIND_INT && numType == SQLITE_INTEGER) {
        sqlite3_int64 n = sqlite3_column_int64(stmt, 3);
        if (n >= INT32_MIN && n <= INT32_MAX) {
            e.kind = KIND_INT;
            e.num = static_cast<int>(n);
            if (textType != SQLITE_NULL) e.otherText = ColumnBytes(stmt, 2);
            return e;
        }
    }
    e.kind = KIND_UNREADABLE;
    e.text = ColumnBytes(stmt, textType != SQLITE_NULL ? 2 : 3);
    why = std::string("kind ") + (kindType == SQLITE_INTEGER ? std::to_string(kind) : ColumnBytes(stmt, 1)) + " (" +
          TypeName(kindType) + "), text " + TypeName(textType) + ", num " + TypeName(numType);
    if (numType == SQLITE_INTEGER && textType == SQLITE_NULL) why += " " + ColumnBytes(stmt, 3);
    return e;
}

// Opens, configures and loads the file into `data`.
OpenResult TryOpen(const std::string& path, sqlite3** out, std::map<std::string, Entry>& data,
                   std::vector<std::pair<std::string, std::string>>& unreadable, std::string& error) {
    data.clear();
    unreadable.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](OpenResult r, const std::string& what) {
        error = what;
        if (db) sqlite3_close_v2(db);
        return r;
    };
    if (rc != SQLITE_OK)
        return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed,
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
                           ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                           : "";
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
                            ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                            : "";
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW || check != "ok") return fail(OpenResult::Corrupt, check.empty() ? sqlite3_errmsg(db) : check);

    // A file that holds tables but not ours is somebody's data, or ours damaged: it is
    // not an empty store to start over in.
    bool hasKv = false;
    std::vector<std::string> others;
    stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = SQLITE_ROW;
    while (rc == SQLITE_ROW && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string name = ColumnBytes(stmt, 0);
        if (name == "kv")
            hasKv = true;
        else
            others.push_back(std::move(name));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
    if (!hasKv && !others.empty())
        return fail(OpenResult::Corrupt, "the table kv is missing (the file holds " + std::to_string(others.size()) +
                                             " other table" + (others.size() == 1 ? "" : "s") + ", e.g. " +
                                             others.front() + ")");

    // A kv table made by hand without its primary key would take a second copy of every
    // row at each save (INSERT OR REPLACE replaces nothing) and reads in no fixed order;
    // one keyed on more than its key column (key and kind, say) lets one key hold several
    // rows, which a save replaces only by chance. Either is not ours to go on with.
    if (hasKv) {
        std::vector<std::string> primary;
        bool keyFirst = false;
        stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) rc = SQLITE_ROW;
        while (rc == SQLITE_ROW && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (sqlite3_column_int(stmt, 5) <= 0) continue;
            primary.push_back(ColumnBytes(stmt, 1));
            if (primary.back() == "key" && sqlite3_column_int(stmt, 5) == 1) keyFirst = true;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
        if (primary.empty()) return fail(OpenResult::Corrupt, "the table kv has no primary key on its key column");
        if (primary.size() != 1 || !keyFirst) {
            std::string columns;
            for (const std::string& c : primary) columns += (columns.empty() ? "" : ", ") + c;
            return fail(OpenResult::Corrupt,
                        "the primary key of the table kv is (" + columns + "), not its key column alone");
        }
    }

    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT, num INTEGER)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed, sqlite3_errmsg(db));
    // Prove that we can write before the player plays a session that cannot be saved.
    if (!Exec(db, "BEGIN IMMEDIATE", &err) || !Exec(db, "COMMIT", &err)) return fail(OpenResult::Failed, err);

    stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, text, num FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK)
        return fail(OpenResult::Corrupt, std::string("unexpected table layout: ") + sqlite3_errmsg(db));
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) {
            // Nothing can read or replace it; it stays in the file as it is.
            Log::Error("KeyValueStore: a row without a key is left as it is in " + path);
            continue;
        }
        std::string key = ColumnBytes(stmt, 0);
        std::string why;
        Entry e = ReadRow(stmt, why);
        if (e.kind == KIND_UNREADABLE) unreadable.emplace_back(key, why);
        data[key] = std::move(e);
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        data.clear();
        unreadable.clear();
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

// The backup key for a copy: "<key>.bak", or when that holds something else the
// first free of "<key>.bak-2", "-3"..., unless one of them already holds this very
// copy (`same`), which is then the answer with *fresh false.
template <class Same>
std::string BackupSlot(const StoreState& s, const std::string& key, Same same, bool* fresh) {
    const std::string base = key + KeyValueStore::BACKUP_SUFFIX;
    std::string backupKey = base;
    for (int n = 2;; ++n) {
        auto it = s.data.find(backupKey);
        if (it == s.data.end()) break;
        if (same(it->second)) {
            *fresh = false;
            return backupKey;
        }
        backupKey = base + "-" + std::to_string(n);
    }
    *fresh = true;
    return backupKey;
}

// A row that is neither a text nor an integer reads as missing to the game, which
// would then write its default record over it: its raw value is first copied as a
// text under its backup key (above). The same value is never backed up twice, and the
// row itself stays in the file until the key is written.
void KeepUnreadableRows(StoreState& s, const std::vector<std::pair<std::string, std::string>>& unreadable) {
    bool added = false;
    for (const auto& [key, why] : unreadable) {
        const std::string& raw = s.data[key].text;
        bool fresh = false;
        const std::string backupKey = BackupSlot(
            s, key, [&](const Entry& e) { return e.kind == KIND_TEXT && e.text == raw; }, &fresh);
        const std::string what =
            "KeyValueStore: the stored value of " + key + " is neither a text nor an integer (" + why + ")";
        if (!fresh) {
            Log::Error(what + "; its raw value is already kept under " + backupKey);
            continue;
        }
        Entry backup;
        backup.kind = KIND_TEXT;
        backup.text = raw;
        s.data[backupKey] = std::move(backup);
        s.dirty.insert(backupKey);
        added = true;
        Log::Error(what + "; its raw value (" + std::to_string(raw.size()) + " bytes) is kept under " + backupKey);
    }
    if (added) KeyValueStore::Save();
}

// A row read as the kind it does not hold (a text asked of an integer row, or the other
// way round) gives the reader its default, and the reader's next save writes over the
// row. So the row is first kept whole under its backup key (above): a text row whose
// text is the row's text (the number in decimal when it has none) and whose number
// column is the row's number. The backup goes to the file with
// the next save, in the same transaction as whatever then replaces the row.
void KeepMismatchedRow(StoreState& s, const std::string& key, const Entry& row, const char* asked) {
    Entry backup;
    backup.kind = KIND_TEXT;
    if (row.kind == KIND_INT) {
        backup.text = row.otherText ? *row.otherText : std::to_string(row.num);
        backup.otherNum = row.num;
    } else {
        backup.text = row.text;
        backup.otherNum = row.otherNum;
    }
    bool fresh = false;
    const std::string backupKey = BackupSlot(
        s, key,
        [&](const Entry& e) { return e.kind == KIND_TEXT && e.text == backup.text && e.otherNum == backup.otherNum; },
        &fresh);
    if (!fresh) return;  // kept before
    Log::Error(std::string("KeyValueStore: ") + key + " holds " + (row.kind == KIND_INT ? "an integer" : "a text") +
               " but is read as " + asked + "; the whole row (text of " + std::to_string(backup.text.size()) +
               " bytes, number " + (backup.otherNum ? std::to_string(*backup.otherNum) : std::string("none")) +
               ") is kept under " + backupKey);
    s.data[backupKey] = std::move(backup);
    s.dirty.insert(backupKey);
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
    std::vector<std::pair<std::string, std::string>> unreadable;
    OpenResult r = TryOpen(path, &db, s.data, unreadable, err);
    if (r == OpenResult::Corrupt) {
        std::string movedTo;
        if (!MoveAside(path, movedTo)) return fail("damaged (" + err + ") and cannot be moved aside");
        Log::Error("KeyValueStore: the store " + path + " is damaged (" + err + "); kept as " + movedTo +
                   ", starting a new store");
        if (!CreateOwnerOnlyFile(path, err)) return fail(err);
        r = TryOpen(path, &db, s.data, unreadable, err);
    }
    if (r != OpenResult::Ok) return fail(err);
    s.db = db;
    s.path = path;
    s.lastError.clear();
    KeepUnreadableRows(s, unreadable);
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
    if (it == s.data.end()) return def;
    if (it->second.kind == KIND_TEXT) return it->second.text;
    if (it->second.kind == KIND_INT) KeepMismatchedRow(s, key, Entry(it->second), "a text");
    return def;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    StoreState& s = State();
    Entry& e = s.data[key];
    // A text row's number column stays: a row kept whole under a backup key keeps it
    // when lines are added to the backup's text.
    const std::optional<sqlite3_int64> number = e.kind == KIND_TEXT ? e.otherNum : std::nullopt;
    e = Entry{};
    e.kind = KIND_TEXT;
    e.text = value;
    e.otherNum = number;
    s.dirty.insert(key);
}

int KeyValueStore::GetInt(const std::string& key, int def) {
    StoreState& s = State();
    auto it = s.data.find(key);
    if (it == s.data.end()) return def;
    if (it->second.kind == KIND_INT) return it->second.num;
    if (it->second.kind == KIND_TEXT) KeepMismatchedRow(s, key, Entry(it->second), "an integer");
    return def;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    StoreState& s = State();
    Entry& e = s.data[key];
    // An integer row's text column stays, as a text row's number column does.
    std::optional<std::string> text = e.kind == KIND_INT ? std::move(e.otherText) : std::nullopt;
    e = Entry{};
    e.kind = KIND_INT;
    e.num = value;
    e.otherText = std::move(text);
    s.dirty.insert(key);
}

std::string KeyValueStore::KeepBackup(const std::string& key, const std::string& text, bool* added) {
    StoreState& s = State();
    bool fresh = false;
    const std::string backupKey = BackupSlot(
        s, key, [&](const Entry& e) { return e.kind == KIND_TEXT && e.text == text; }, &fresh);
    if (fresh) {
        Entry backup;
        backup.kind = KIND_TEXT;
        backup.text = text;
        s.data[backupKey] = std::move(backup);
        s.dirty.insert(backupKey);
    }
    if (added) *added = fresh;
    return backupKey;
}

bool KeyValueStore::HasKey(const std::string& key) { return State().data.count(key) != 0; }

KeyValueStore::Kind KeyValueStore::KindOf(const std::string& key) {
    StoreState& s = State();
    auto it = s.data.find(key);
    if (it == s.data.end()) return Kind::Missing;
    switch (it->second.kind) {
        case KIND_TEXT: return Kind::Text;
        case KIND_INT: return Kind::Int;
        default: return Kind::Unreadable;
    }
}

std::string KeyValueStore::RawValue(const std::string& key) {
    StoreState& s = State();
    auto it = s.data.find(key);
    if (it == s.data.end()) return {};
    return it->second.kind == KIND_INT ? std::to_string(it->second.num) : it->second.text;
}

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
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO kv(key, kind, text, num) VALUES(?1, ?2, ?3, ?4)", -1, &upsert,
                           nullptr) != SQLITE_OK ||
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
                if (e.otherNum)
                    sqlite3_bind_int64(stmt, 4, *e.otherNum);  // a backup kept whole
                else
                    sqlite3_bind_null(stmt, 4);
            } else {
                if (e.otherText)
                    sqlite3_bind_text(stmt, 3, e.otherText->data(), static_cast<int>(e.otherText->size()),
                                      SQLITE_TRANSIENT);
                else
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
