/*
 * Keeps texts in several SQLite files, one per shard, so that writes to different shards do not
 * wait for each other. Stage picks the shard from the uid and returns a row id; Text and Drop need
 * both, since each file numbers its own rows. Every thread opens its own connections, while
 * writers_ lets one thread at a time stage, drop or clear in a shard.
 */
#include "SaveCopies.h"

#include <map>
#include <memory>

#include "Db.h"

Db& SaveCopies::Shard(int shard) {
    // Keyed by the object as well as the shard, so two SaveCopies used on one thread do not share
    // a connection.
    thread_local std::map<std::pair<const SaveCopies*, int>, std::unique_ptr<Db>> connections;
    auto& db = connections[{this, shard}];
    if (!db) {
        db = std::make_unique<Db>(dbPath_ + "-copies-" + std::to_string(shard));
        // Copied back from its log by the server's background thread (Checkpoint), as
        // the server's own database is.
        db->Script(
            "PRAGMA cache_size = -1024; CREATE TABLE IF NOT EXISTS copies (id INTEGER PRIMARY KEY AUTOINCREMENT, uid INTEGER NOT NULL, "
            "data TEXT NOT NULL)");
    }
    return *db;
}

long long SaveCopies::Stage(long long uid, const std::string& data) {
    const int shard = ShardOf(uid);
    Db& db = Shard(shard);
    std::lock_guard<std::mutex> lock(writers_[shard]);
    db.Exec("INSERT INTO copies (uid, data) VALUES (?, ?)", {uid, data});
    // Asked of the connection that made the insert, which no other thread uses.
    return db.LastId();
}

std::string SaveCopies::Text(int shard, long long id) {
    if (shard < 0 || shard >= kShards) return "";
    auto row = Shard(shard).One("SELECT data FROM copies WHERE id = ?", {id});
    return row.is_null() ? "" : row["data"].get<std::string>();
}

void SaveCopies::Drop(int shard, const std::vector<long long>& ids) {
    if (shard < 0 || shard >= kShards || ids.empty()) return;
    Db& db = Shard(shard);
    std::lock_guard<std::mutex> lock(writers_[shard]);
    // One transaction for the batch: if a delete fails, the rollback keeps all the rows and the
    // caller gets the exception.
    db.Exec("BEGIN IMMEDIATE");
    try {
        for (long long id : ids) db.Exec("DELETE FROM copies WHERE id = ?", {id});
        db.Exec("COMMIT");
    } catch (...) {
        db.Exec("ROLLBACK");
        throw;
    }
}

void SaveCopies::Checkpoint() {
    // PASSIVE copies what it can without waiting for readers or writers.
    for (int shard = 0; shard < kShards; ++shard) Shard(shard).One("PRAGMA wal_checkpoint(PASSIVE)");
}

void SaveCopies::Clear() {
    for (int shard = 0; shard < kShards; ++shard) {
        std::lock_guard<std::mutex> lock(writers_[shard]);
        // AUTOINCREMENT does not reuse ids after this, so an old id finds nothing instead of a
        // newer copy.
        Shard(shard).Exec("DELETE FROM copies");
    }
}

std::string SaveCopies::Integrity() {
    for (int shard = 0; shard < kShards; ++shard) {
        auto rows = Shard(shard).Query("PRAGMA integrity_check");
        const std::string result = rows.empty() ? "" : rows[0].begin()->get<std::string>();
        if (result != "ok") return "copies " + std::to_string(shard) + ": " + result;
    }
    return "ok";
}
