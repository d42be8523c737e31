#pragma once
// Test helpers that damage a closed store file the way a person with the sqlite3
// shell, or a flipped bit on disk, would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

namespace StoreDamage {

// Runs SQL on the file with plain SQLite; false (and a test failure) on error.
inline bool Exec(const std::string& path, const std::string& sql, bool create = false) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
    char* msg = nullptr;
    if (ok) ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) == SQLITE_OK;
    EXPECT_TRUE(ok) << sql << ": " << (msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
    sqlite3_close(db);
    return ok;
}

// SQLite's own quick check of the file ("ok" when it sees nothing wrong).
inline std::string QuickCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

// Flips the lowest bit of the kind of a text row in the file's bytes: the record
// header's serial type 9 (the integer 1) becomes 8 (the integer 0). The row is found
// by its key followed the way a kv row's header ends: kind 9, a text type, num NULL.
// False when no such row is found (the file must be closed and checkpointed).
inline bool FlipTextKindBit(const std::string& path, const std::string& key) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const unsigned keyType = 13 + 2 * static_cast<unsigned>(key.size());
    if (keyType > 127) return false;  // a one-byte serial type keeps the search simple
    for (std::size_t p = bytes.find(key); p != std::string::npos; p = bytes.find(key, p + 1)) {
        if (p < 4 || static_cast<unsigned char>(bytes[p - 1]) != 0x00) continue;  // num NULL
        std::size_t q = p - 2;                                                    // last byte of the text's serial type
        if (static_cast<unsigned char>(bytes[q]) & 0x80) continue;
        while (q > 2 && (static_cast<unsigned char>(bytes[q - 1]) & 0x80)) --q;
        if (q < 2 || static_cast<unsigned char>(bytes[q - 1]) != 0x09 ||
            static_cast<unsigned char>(bytes[q - 2]) != keyType)
            continue;
        bytes[q - 1] = static_cast<char>(0x08);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    }
    return false;
}

}  // namespace StoreDamage
