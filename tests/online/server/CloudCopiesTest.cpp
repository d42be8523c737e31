// Where the local server keeps the text of each cloud save: a file of its own beside
// the database. What a restart finds there: copies an older database kept in shard
// databases are moved into files, files that no history row names are removed, and
// a copy missing or cut short is reported by the integrity check.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "server/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for a database that outlives its servers.
class CloudCopies : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/kestrivon-copies-test-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        db_ = dir_ + "/server.db";
        copies_ = db_ + "-copies";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // An account with one upload of `save`; its token.
    static std::string Uploaded(GameServerProcess& server, const std::string& save) {
        server.SeedAccount("keeper", "secret-pass");
        const std::string token = server.Post(
            "vexa/login", {{"username", "keeper"}, {"password", "secret-pass"}, {"code", "kestrivon"}})["msg"];
        EXPECT_EQ(server.Post("ksv/upload_data", {{"access_token", token}, {"data", save}})["state"], 1);
        return token;
    }
    static std::string Downloaded(GameServerProcess& server, const std::string& token) {
        auto reply = server.Post("ksv/download_data", {{"access_token", token}});
        if (reply["state"] != 1) return "<refused>";
        return nlohmann::json::parse(reply["msg"].get<std::string>())["data"];
    }
    // The copy files in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(copies_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void Sql(sqlite3* db, const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }

    std::string dir_, db_, copies_;
};

TEST_F(CloudCopies, ASaveAnOlderDatabaseKeptInAShardDatabaseIsMovedIntoAFile) {
    std::string token;
    {
        GameServerProcess first(true, db_);
        token = Uploaded(first, "the newer save");
    }
    // As an older server left it: the newest copy in shard database 3, row 7 there.
    {
        sqlite3* shard = nullptr;
        ASSERT_EQ(sqlite3_open((db_ + "-copies-3").c_str(), &shard), SQLITE_OK);
        Sql(shard,
            "PRAGMA journal_mode = WAL; CREATE TABLE copies (id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "uid INTEGER NOT NULL, data TEXT NOT NULL); INSERT INTO copies VALUES (7, 1, 'the older save')");
        sqlite3_close(shard);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
        Sql(db, "UPDATE cloud_save_history SET copy_shard = 3, copy_id = 7");
        sqlite3_close(db);
    }
    ASSERT_EQ(Files().size(), 1u);
    GameServerProcess second(true, db_);
    EXPECT_EQ(Downloaded(second, token), "the older save");
    EXPECT_EQ(second.Table("cloud_save_history")[0]["data"], "the older save");
    // The file the row no longer names went, and so did the shard database.
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_FALSE(fs::exists(db_ + "-copies-3"));
    EXPECT_EQ(second.Hook("integrity"), "ok");
}

TEST_F(CloudCopies, FilesNoRowNamesGoAtStartAndACopyCutShortIsReported) {
    std::string token;
    {
        GameServerProcess first(true, db_);
        token = Uploaded(first, "kept save");
    }
    const auto named = Files();
    ASSERT_EQ(named.size(), 1u);
    // A copy written by a server killed before its row was committed, and a file that
    // is no copy.
    std::ofstream(copies_ + "/987654") << "never acknowledged";
    std::ofstream(copies_ + "/notes.txt") << "not a copy";
    GameServerProcess second(true, db_);
    EXPECT_EQ(Files(), (std::vector<std::string>{named[0], "notes.txt"}));
    EXPECT_EQ(Downloaded(second, token), "kept save");
    // New copies are numbered past every one found, the removed one included.
    ASSERT_EQ(second.Post("ksv/upload_data", {{"access_token", token}, {"data", "next save"}})["state"], 1);
    EXPECT_EQ(Downloaded(second, token), "next save");
    EXPECT_EQ(second.Hook("integrity"), "ok");
    const auto now = Files();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_GT(std::stoll(now[1]), 987654);
    // The newest copy cut short, as a disk could leave it.
    fs::resize_file(copies_ + "/" + now[1], 3);
    EXPECT_EQ(second.Hook("integrity"), "ok; save copies: 1 missing or not of their noted size");
}

}  // namespace
