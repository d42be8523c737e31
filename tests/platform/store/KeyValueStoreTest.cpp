#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/EngineHooks.h"
#include "platform/log/LogCapture.h"
#include "platform/store/StoreDamage.h"

namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    std::string StorePath() const { return dir / "profile/store.db"; }
    // A restart: whatever was not saved is gone, the file is read again.
    void Restart() {
        KeyValueStore::Close();
        std::string error;
        ASSERT_TRUE(KeyValueStore::Open(StorePath(), &error)) << error;
    }
    ScratchDir dir;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(KeyValueStoreTest, SavedKeysSurviveARestartAndUnsavedOnesDoNot) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("__USER_MNG_HERO__", "1,2,3;a|b");
    KeyValueStore::SetInt("__SOUNDBG__", 1);
    KeyValueStore::SetInt("negative", -2147483647 - 1);
    KeyValueStore::SetString("empty", "");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::SetString("unsaved", "lost");
    KeyValueStore::SetString("__USER_MNG_HERO__", "changed but not saved");

    Restart();
    EXPECT_EQ(KeyValueStore::GetString("__USER_MNG_HERO__"), "1,2,3;a|b");
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__"), 1);
    EXPECT_EQ(KeyValueStore::GetInt("negative"), -2147483647 - 1);
    EXPECT_TRUE(KeyValueStore::HasKey("empty"));
    EXPECT_EQ(KeyValueStore::GetString("empty", "default"), "");
    EXPECT_FALSE(KeyValueStore::HasKey("unsaved"));
}

TEST_F(KeyValueStoreTest, TextsAndIntegersAreKeptApartPerKey) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetInt("k", 5);
    EXPECT_EQ(KeyValueStore::GetString("k", "def"), "def");
    EXPECT_EQ(KeyValueStore::GetInt("k", 9), 5);
    KeyValueStore::SetString("t", "12");
    EXPECT_EQ(KeyValueStore::GetInt("t", 7), 7);
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("k", "def"), "def");
    EXPECT_EQ(KeyValueStore::GetInt("t", 7), 7);
    // Writing the other kind replaces the key.
    KeyValueStore::SetString("k", "now text");
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("k", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("k"), "now text");
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("a", "1");
    KeyValueStore::SetString("b", "2");
    KeyValueStore::SetInt("c", 3);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::DeleteKey("a");
    KeyValueStore::DeleteKey("missing");
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_TRUE(KeyValueStore::HasKey("b"));

    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    KeyValueStore::SetString("after", "x");
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_FALSE(KeyValueStore::HasKey("c"));
    EXPECT_EQ(KeyValueStore::GetString("after"), "x");
}

TEST_F(KeyValueStoreTest, FileIsOwnerOnlyAndReadableWithPlainSqlite) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("name", "O'Brien; DROP TABLE kv; --");
    KeyValueStore::SetInt("gold", 1200);
    ASSERT_TRUE(KeyValueStore::Save());

    struct stat st {};
    ASSERT_EQ(::stat(StorePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "profile").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, text, num FROM kv ORDER BY key", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "gold");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 2);
    EXPECT_EQ(sqlite3_column_type(stmt, 2), SQLITE_NULL);
    EXPECT_EQ(sqlite3_column_int(stmt, 3), 1200);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)), "O'Brien; DROP TABLE kv; --");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 1);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, NeverOpenedWorksInMemoryOnly) {
    EXPECT_FALSE(KeyValueStore::IsOpen());
    KeyValueStore::SetString("a", "b");
    EXPECT_TRUE(KeyValueStore::Save());
    EXPECT_EQ(KeyValueStore::GetString("a"), "b");
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(KeyValueStoreTest, ResetClosesAndForgets) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("a", "b");
    EngineHooks::ResetAll();
    EXPECT_FALSE(KeyValueStore::IsOpen());
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
}

TEST_F(KeyValueStoreTest, UnwritableProfileFolderIsAClearErrorAtOpen) {
    LogCapture logs;
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    std::string error;
    EXPECT_FALSE(KeyValueStore::Open(dir / "blocker/profile/store.db", &error));
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
    EXPECT_EQ(logs.Count(LogLevel::Error, "cannot open the store"), 1);
    EXPECT_FALSE(KeyValueStore::IsOpen());
    // The game can still run in memory.
    KeyValueStore::SetInt("x", 1);
    EXPECT_TRUE(KeyValueStore::Save());
}

TEST_F(KeyValueStoreTest, FailedSaveIsLoggedReportedAndRetried) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("kept", "v1");
    ASSERT_TRUE(KeyValueStore::Save());

    // Another writer holds the database: the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture logs;
    KeyValueStore::SetString("kept", "v2");
    EXPECT_FALSE(KeyValueStore::Save());
    EXPECT_EQ(logs.Count(LogLevel::Error, "saving"), 1);
    EXPECT_FALSE(KeyValueStore::LastError().empty());
    EXPECT_EQ(KeyValueStore::GetString("kept"), "v2");  // memory keeps the change

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("kept"), "v2");
}

std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("store.db.corrupt-") &&
            !e.path().filename().string().ends_with("-wal") && !e.path().filename().string().ends_with("-shm"))
            found.push_back(e.path());
    return found;
}

TEST_F(KeyValueStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndANewStoreStarts) {
    fs::create_directories(dir / "profile");
    std::string junk;
    for (int i = 0; i < 500; ++i) junk += "this is not a database, it is the player's text file\n";
    std::ofstream(StorePath(), std::ios::binary) << junk;

    LogCapture logs;
    std::string error;
    ASSERT_TRUE(KeyValueStore::Open(StorePath(), &error)) << error;
    EXPECT_EQ(logs.Count(LogLevel::Error, "damaged"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("anything"));
    auto copies = CorruptCopies(dir / "profile");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadAll(copies[0].string()), junk);

    KeyValueStore::SetString("fresh", "yes");
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("fresh"), "yes");
}

TEST_F(KeyValueStoreTest, ADamagedDatabaseIsMovedAside) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    for (int i = 0; i < 2000; ++i) KeyValueStore::SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();  // checkpoints the log into the file
    ASSERT_FALSE(fs::exists(StorePath() + "-wal"));

    {
        std::fstream f(StorePath(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 3);
        std::string garbage(4096 * 4, '\xA5');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    LogCapture logs;
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    EXPECT_EQ(logs.Count(LogLevel::Error, "damaged"), 1);
    EXPECT_EQ(CorruptCopies(dir / "profile").size(), 1u);
    EXPECT_FALSE(KeyValueStore::HasKey("key1"));
}

// A row written by hand with its kind and value right reads as that kind, whatever the
// other column holds (tools and people filling the table often write 0 there).
TEST_F(KeyValueStoreTest, HandWrittenRowsReadByTheirKind) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("t", "a text");
    KeyValueStore::SetInt("n", 5);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "UPDATE kv SET num = 0 WHERE key = 't'"));
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "UPDATE kv SET text = '' WHERE key = 'n'"));

    LogCapture logs;
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("t"), "a text");
    EXPECT_EQ(KeyValueStore::GetInt("n", -1), 5);
    EXPECT_FALSE(KeyValueStore::HasKey("t.bak"));
    EXPECT_FALSE(KeyValueStore::HasKey("n.bak"));
}

// Rows changed behind the store's back: none is dropped, each one's value is kept
// under "<key>.bak", and the row stays in the file until the key is written.
TEST_F(KeyValueStoreTest, RowsOfAnOddKindAreKeptAndBackedUpNeverDropped) {
    struct Case {
        const char* sql;  // applied to the row of key 'k' holding the text "the list"
        const char* raw;  // what the backup must hold
    };
    const Case cases[] = {
        {"UPDATE kv SET kind = 2 WHERE key = 'k'", "the list"},
        {"UPDATE kv SET kind = 0 WHERE key = 'k'", "the list"},
        {"UPDATE kv SET kind = 3 WHERE key = 'k'", "the list"},
        {"UPDATE kv SET kind = NULL WHERE key = 'k'", "the list"},
        {"UPDATE kv SET kind = 'text' WHERE key = 'k'", "the list"},
        {"UPDATE kv SET text = CAST('the list' AS BLOB) WHERE key = 'k'", "the list"},
        {"UPDATE kv SET kind = 1, text = NULL, num = 12 WHERE key = 'k'", "12"},
        {"UPDATE kv SET kind = 2, text = NULL, num = 4294967296 WHERE key = 'k'", "4294967296"},
        {"UPDATE kv SET kind = 2, text = NULL, num = 2.5 WHERE key = 'k'", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        KeyValueStore::Close();
        fs::remove_all(dir / "profile");
        ASSERT_TRUE(KeyValueStore::Open(StorePath()));
        KeyValueStore::SetString("k", "the list");
        KeyValueStore::SetString("other", "untouched");
        ASSERT_TRUE(KeyValueStore::Save());
        KeyValueStore::Close();
        ASSERT_TRUE(StoreDamage::Exec(StorePath(), c.sql));

        LogCapture logs;
        Restart();
        EXPECT_EQ(logs.Count(LogLevel::Error, "k.bak"), 1);
        EXPECT_TRUE(KeyValueStore::HasKey("k"));
        EXPECT_EQ(KeyValueStore::KindOf("k"), KeyValueStore::Kind::Unreadable);
        EXPECT_EQ(KeyValueStore::GetString("k", "default"), "default");
        EXPECT_EQ(KeyValueStore::GetInt("k", -1), -1);
        EXPECT_EQ(KeyValueStore::RawValue("k"), c.raw);
        EXPECT_EQ(KeyValueStore::GetString("k.bak"), c.raw);
        EXPECT_EQ(KeyValueStore::GetString("other"), "untouched");

        // Saving other keys leaves the odd row as it is; a second start backs up nothing new.
        KeyValueStore::SetString("other", "changed");
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        EXPECT_EQ(KeyValueStore::KindOf("k"), KeyValueStore::Kind::Unreadable);
        EXPECT_EQ(KeyValueStore::GetString("k.bak"), c.raw);
        EXPECT_FALSE(KeyValueStore::HasKey("k.bak-2"));

        // Writing the key replaces the row; the backup stays.
        KeyValueStore::SetString("k", "new");
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        EXPECT_EQ(KeyValueStore::GetString("k"), "new");
        EXPECT_EQ(KeyValueStore::GetString("k.bak"), c.raw);
    }
}

// The row of a key as the file holds it: "kind|text|num", NULL columns as "-".
std::string RowInFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string row;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT kind, text, num FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < 3; ++c) {
                    const unsigned char* v = sqlite3_column_text(stmt, c);
                    row += (c ? "|" : "") + (v ? std::string(reinterpret_cast<const char*>(v)) : std::string("-"));
                }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return row;
}

// A row whose kind is not what its reader asks for (an item list read as a text from a
// row of kind 2 that another program filled with both a number and the list): the
// reader gets its default, and the row is kept whole under "<key>.bak" before the
// reader's save writes over it.
TEST_F(KeyValueStoreTest, ARowReadAsTheOtherKindIsKeptWholeBeforeItIsWrittenOver) {
    struct Case {
        const char* sql;     // makes the row of key 'k'
        bool asText;         // what the reader asks for
        const char* backup;  // the backup row in the file, "kind|text|num"
    };
    const Case cases[] = {
        {"INSERT INTO kv VALUES('k', 2, 'the list', 5)", true, "1|the list|5"},
        {"INSERT INTO kv VALUES('k', 2, NULL, 77)", true, "1|77|77"},
        {"INSERT INTO kv VALUES('k', 2, '', 3)", true, "1||3"},
        {"INSERT INTO kv VALUES('k', 1, 'a text', 9)", false, "1|a text|9"},
        {"INSERT INTO kv VALUES('k', 1, 'a text', NULL)", false, "1|a text|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        KeyValueStore::Close();
        fs::remove_all(dir / "profile");
        ASSERT_TRUE(KeyValueStore::Open(StorePath()));
        KeyValueStore::Close();
        ASSERT_TRUE(StoreDamage::Exec(StorePath(), c.sql));

        LogCapture logs;
        Restart();
        // The reader of the kind the row holds reads it and keeps nothing.
        if (c.asText)
            EXPECT_NE(KeyValueStore::GetInt("k", -1), -1);
        else
            EXPECT_EQ(KeyValueStore::GetString("k", "default"), "a text");
        EXPECT_FALSE(KeyValueStore::HasKey("k.bak"));

        // The other reader gets the default, twice, and the row is kept once.
        for (int i = 0; i < 2; ++i) {
            if (c.asText)
                EXPECT_EQ(KeyValueStore::GetString("k", "default"), "default");
            else
                EXPECT_EQ(KeyValueStore::GetInt("k", -1), -1);
        }
        EXPECT_EQ(logs.Count(LogLevel::Error, "kept under k.bak"), 1);
        EXPECT_FALSE(KeyValueStore::HasKey("k.bak-2"));

        // The reader then writes its own value over the key.
        if (c.asText)
            KeyValueStore::SetString("k", "");
        else
            KeyValueStore::SetInt("k", 0);
        ASSERT_TRUE(KeyValueStore::Save());
        KeyValueStore::Close();
        EXPECT_EQ(RowInFile(StorePath(), "k.bak"), c.backup);
        Restart();
        EXPECT_EQ(KeyValueStore::GetString("k.bak"),
                  std::string(c.backup).substr(2, std::string(c.backup).rfind('|') - 2));
        EXPECT_FALSE(KeyValueStore::HasKey("k.bak-2"));
    }
}

// Item lines kept aside are added to "<key>.bak", which may already hold a row kept
// whole: its number column stays.
TEST_F(KeyValueStoreTest, TextAddedToARowKeptWholeKeepsItsNumber) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "INSERT INTO kv VALUES('k', 2, 'the list', 5)"));
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("k", "default"), "default");
    KeyValueStore::SetString("k.bak", KeyValueStore::GetString("k.bak") + "|an item line");
    KeyValueStore::SetString("k", "");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    EXPECT_EQ(RowInFile(StorePath(), "k.bak"), "1|the list|an item line|5");
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("k.bak"), "the list|an item line");
    // A plain text row stays without a number; an integer row written as a text has none.
    KeyValueStore::SetInt("n", 4);
    KeyValueStore::SetString("n", "four");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    EXPECT_EQ(RowInFile(StorePath(), "n"), "1|four|-");
    EXPECT_EQ(RowInFile(StorePath(), "k"), "1||-");
}

// An integer row that another program filled with a text as well keeps the text when
// the game writes the number again, as a text row keeps its number.
TEST_F(KeyValueStoreTest, AnIntegerRowKeepsItsTextWhenItsNumberIsWritten) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "INSERT INTO kv VALUES('n', 2, 'a note', 5)"));
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("n", -1), 5);
    KeyValueStore::SetInt("n", 6);
    KeyValueStore::SetInt("plain", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    EXPECT_EQ(RowInFile(StorePath(), "n"), "2|a note|6");
    EXPECT_EQ(RowInFile(StorePath(), "plain"), "2|-|1");
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("n", -1), 6);
    EXPECT_FALSE(KeyValueStore::HasKey("n.bak"));
    // Written as a text, the key is a text row: its old number is gone with its kind.
    KeyValueStore::SetString("n", "six");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    EXPECT_EQ(RowInFile(StorePath(), "n"), "1|six|-");
}

// The one backup rule: the first copy under "<key>.bak", each different later one under
// the next free "-2", "-3"...; a copy already kept is not kept again, none overwritten.
TEST_F(KeyValueStoreTest, BackupsTakeTheNextFreeNameAndNeverRepeatACopy) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    const std::pair<const char*, const char*> copies[] = {
        {"first", "r.bak"}, {"second", "r.bak-2"}, {"first", "r.bak"}, {"third", "r.bak-3"}, {"second", "r.bak-2"}};
    const bool fresh[] = {true, true, false, true, false};
    for (size_t i = 0; i < std::size(copies); ++i) {
        bool added = !fresh[i];
        EXPECT_EQ(KeyValueStore::KeepBackup("r", copies[i].first, &added), copies[i].second) << i;
        EXPECT_EQ(added, fresh[i]) << i;
    }
    ASSERT_TRUE(KeyValueStore::Save());
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("r.bak"), "first");
    EXPECT_EQ(KeyValueStore::GetString("r.bak-2"), "second");
    EXPECT_EQ(KeyValueStore::GetString("r.bak-3"), "third");
    EXPECT_FALSE(KeyValueStore::HasKey("r.bak-4"));

    // A backup name held by something else (an integer row) is taken by nobody.
    KeyValueStore::SetInt("s.bak", 3);
    EXPECT_EQ(KeyValueStore::KeepBackup("s", "3"), "s.bak-2");
    EXPECT_EQ(KeyValueStore::GetInt("s.bak"), 3);
}

TEST_F(KeyValueStoreTest, AFlippedKindBitThatSqliteDoesNotNoticeKeepsTheText) {
    const std::string list(5000, 'e');  // long enough to spill onto overflow pages
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("__INV_MNG_EQUIP__", list);
    KeyValueStore::SetInt("__SOUNDBG__", 1);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::FlipTextKindBit(StorePath(), "__INV_MNG_EQUIP__"));
    ASSERT_EQ(StoreDamage::QuickCheck(StorePath()), "ok");

    Restart();
    EXPECT_EQ(KeyValueStore::KindOf("__INV_MNG_EQUIP__"), KeyValueStore::Kind::Unreadable);
    EXPECT_EQ(KeyValueStore::GetString("__INV_MNG_EQUIP__.bak"), list);
    EXPECT_EQ(KeyValueStore::GetInt("__SOUNDBG__"), 1);
}

TEST_F(KeyValueStoreTest, ABackupKeyInUseGetsTheNextFreeName) {
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("k", "second");
    KeyValueStore::SetString("k.bak", "first");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "UPDATE kv SET kind = 0 WHERE key = 'k'"));
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("k.bak"), "first");
    EXPECT_EQ(KeyValueStore::GetString("k.bak-2"), "second");
}

TEST_F(KeyValueStoreTest, AFileWithOtherTablesButNoKvTableIsMovedAside) {
    fs::create_directories(dir / "profile");
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    KeyValueStore::SetString("__USER_MNG_HERO__", "hero");
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Close();
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "ALTER TABLE kv RENAME TO kv_old"));

    LogCapture logs;
    std::string error;
    ASSERT_TRUE(KeyValueStore::Open(StorePath(), &error)) << error;
    EXPECT_EQ(logs.Count(LogLevel::Error, "the table kv is missing"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_HERO__"));
    auto copies = CorruptCopies(dir / "profile");
    ASSERT_EQ(copies.size(), 1u);
    KeyValueStore::Close();
    // The copy still holds the player's row, untouched.
    ASSERT_TRUE(StoreDamage::Exec(copies[0].string(), "SELECT text FROM kv_old WHERE key = '__USER_MNG_HERO__'"));

    // An empty database is simply a new store.
    fs::remove_all(dir / "profile");
    fs::create_directories(dir / "profile");
    ASSERT_TRUE(StoreDamage::Exec(StorePath(), "PRAGMA user_version = 1", true));
    ASSERT_TRUE(KeyValueStore::Open(StorePath()));
    EXPECT_TRUE(CorruptCopies(dir / "profile").empty());
}

// A kv table whose primary key is more than its key column (or another column): one
// key could hold several rows and a save would replace the player's only by chance.
TEST_F(KeyValueStoreTest, AKvTableWhosePrimaryKeyIsNotTheKeyAloneIsMovedAside) {
    struct Case {
        const char* key;      // the table's primary key clause
        const char* message;  // what the log names
    };
    const Case cases[] = {
        {"PRIMARY KEY(key, kind)", "the primary key of the table kv is (key, kind), not its key column alone"},
        {"PRIMARY KEY(kind, key)", "the primary key of the table kv is (key, kind), not its key column alone"},
        {"PRIMARY KEY(text)", "the primary key of the table kv is (text), not its key column alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KeyValueStore::Close();
        fs::remove_all(dir / "profile");
        fs::create_directories(dir / "profile");
        ASSERT_TRUE(StoreDamage::Exec(StorePath(),
                                      std::string("CREATE TABLE kv(key TEXT, kind INTEGER, text TEXT, num INTEGER, ") +
                                          c.key +
                                          ");"
                                          "INSERT INTO kv VALUES('__USER_MNG_HERO__', 1, 'hero', NULL);"
                                          "INSERT INTO kv VALUES('__USER_MNG_HERO__', 2, NULL, 7)",
                                      true));
        LogCapture logs;
        std::string error;
        ASSERT_TRUE(KeyValueStore::Open(StorePath(), &error)) << error;
        EXPECT_EQ(logs.Count(LogLevel::Error, c.message), 1);
        EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_HERO__"));
        auto copies = CorruptCopies(dir / "profile");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(RowInFile(copies[0].string(), "__USER_MNG_HERO__"), "1|hero|-") << "the copy keeps the rows";
        // The new store's key is the key column alone.
        KeyValueStore::SetString("__USER_MNG_HERO__", "new");
        ASSERT_TRUE(KeyValueStore::Save());
        Restart();
        EXPECT_EQ(KeyValueStore::GetString("__USER_MNG_HERO__"), "new");
        EXPECT_EQ(CorruptCopies(dir / "profile").size(), 1u);
    }
}

// A kv table made by hand without its primary key: INSERT OR REPLACE would add a copy
// of every row at each save. The file is a damaged store: moved aside, logged, and a
// new store starts.
TEST_F(KeyValueStoreTest, AKvTableWithoutAPrimaryKeyIsMovedAside) {
    fs::create_directories(dir / "profile");
    ASSERT_TRUE(StoreDamage::Exec(StorePath(),
                                  "CREATE TABLE kv(key TEXT, kind INTEGER, text TEXT, num INTEGER);"
                                  "INSERT INTO kv VALUES('__USER_MNG_HERO__', 1, 'hero', NULL)",
                                  true));
    LogCapture logs;
    std::string error;
    ASSERT_TRUE(KeyValueStore::Open(StorePath(), &error)) << error;
    EXPECT_EQ(logs.Count(LogLevel::Error, "the table kv has no primary key"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("__USER_MNG_HERO__"));
    auto copies = CorruptCopies(dir / "profile");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(RowInFile(copies[0].string(), "__USER_MNG_HERO__"), "1|hero|-") << "the copy keeps the row";

    // The new store saves one row per key.
    for (int i = 0; i < 3; ++i) {
        KeyValueStore::SetString("__USER_MNG_HERO__", "hero " + std::to_string(i));
        ASSERT_TRUE(KeyValueStore::Save());
    }
    KeyValueStore::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM kv", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 1);
    sqlite3_finalize(count);
    sqlite3_close(db);
    EXPECT_EQ(RowInFile(StorePath(), "__USER_MNG_HERO__"), "1|hero 2|-");
}

TEST(KeyValueStoreDefaultPath, FollowsXdgDataHomeAndKeepsTheProfileOneFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(KeyValueStore::DefaultPath(), "/tmp/xdg/kestrivon/default/store.db");
    EXPECT_EQ(KeyValueStore::DefaultPath("alt-2"), "/tmp/xdg/kestrivon/alt-2/store.db");
    EXPECT_EQ(KeyValueStore::DefaultPath("../../etc"), "/tmp/xdg/kestrivon/______etc/store.db");
    setenv("XDG_DATA_HOME", "relative", 1);  // must be absolute to count
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(KeyValueStore::DefaultPath("p"), "/home/someone/.local/share/kestrivon/p/store.db");
    setenv("HOME", savedHome.c_str(), 1);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
