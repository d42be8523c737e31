#pragma once
// The player's persistent key-value store: texts and integers by key.
//
// Reads and writes hit memory at once; Save() commits the changed keys to one SQLite
// file in a single transaction (WAL, synchronous FULL). Each key holds one kind: a
// text or an integer; reading it as the other kind gives the default. Before Open()
// (or after Close()) the store works in memory only and Save() succeeds.
//
// The file holds one table, kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT,
// num INTEGER), readable by its owner only. A file that is not a database, is
// damaged, or holds other tables but no kv table is renamed aside
// ("store.db.corrupt-<timestamp>", never deleted) and a new store is started.
//
// The file must hold no other kv table: one whose primary key is not the key column
// alone is moved aside like a damaged file.
//
// One backup rule serves the whole game (KeepBackup): a copy goes under "<key>.bak",
// or when that holds something else under the first free "<key>.bak-2", "-3"...; a
// copy already kept under one of them is not kept twice, and no backup is ever
// overwritten.
//
// A row that is neither a text (kind 1 with a text) nor an integer (kind 2 with a
// 32-bit number) is never dropped: it reads as neither kind (HasKey is true,
// KindOf says Unreadable), stays in the file until its key is written or deleted,
// and at Open its raw value is backed up as a text, with an error log line.
//
// A key read as the kind it does not hold (GetString of an integer row, GetInt of a
// text row) gives the default, and before anything can be written over it the row is
// backed up whole: a text row holding the row's text (its number in decimal when it
// has none) with the row's number in the number column. The backup is written by the
// next Save, with whatever then replaces the row. A row that holds both columns keeps
// the other one when its own kind is written again (a text row its number, an
// integer row its text).
#include <string>

class KeyValueStore {
public:
    // Opens (creating folders and the file) and loads every key into memory; replaces
    // whatever the memory held. False with a readable reason when the file cannot be
    // created or written (e.g. an unwritable profile folder).
    static bool Open(const std::string& path, std::string* error = nullptr);
    // Forgets unsaved changes and closes the file; the store is then in memory only
    // and empty. Call Save() first to keep changes.
    static void Close();
    static bool IsOpen();
    static std::string OpenPath();  // empty when in memory only

    // <$XDG_DATA_HOME or ~/.local/share>/kestrivon/<profile>/store.db
    static std::string DefaultPath(const std::string& profile = "default");

    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);

    static constexpr const char* BACKUP_SUFFIX = ".bak";
    // Keeps a copy of text as the backup of key (the rule above), to be written by the
    // next Save; the key it lies under. *added is false when it was kept before.
    static std::string KeepBackup(const std::string& key, const std::string& text, bool* added = nullptr);
    enum class Kind { Missing, Text, Int, Unreadable };
    static Kind KindOf(const std::string& key);
    // What the key holds in text form: the text, the number in decimal, or the raw
    // value of an unreadable row (its text column, else its number); empty if missing.
    static std::string RawValue(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Commits every change since the last successful Save. On failure logs at error
    // level, keeps the changes pending (a later Save retries) and returns false.
    static bool Save();
    static std::string LastError();
};
