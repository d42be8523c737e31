#pragma once
// Where the text of a cloud save is written: database files of their own beside the
// server's (kShards of them, an account always in the same one), so that writing a
// save of hundreds of kilobytes takes only its shard's write lock, never the server's
// write turn. An upload writes its copy first and then, in its turn, only the small
// history row that points to it; a copy is deleted after the row that pointed to it.
// A process killed between the two writes leaves a copy that nothing points to.
#include <mutex>
#include <string>
#include <vector>

class Db;

class SaveCopies {
public:
    static constexpr int kShards = 8;

    explicit SaveCopies(std::string dbPath) : dbPath_(std::move(dbPath)) {}

    static int ShardOf(long long uid) { return static_cast<int>(((uid % kShards) + kShards) % kShards); }

    // Writes a copy (its own transaction in the account's shard); its id there.
    long long Stage(long long uid, const std::string& data);
    // The text of a copy; empty when it is gone.
    std::string Text(int shard, long long id);
    void Drop(int shard, const std::vector<long long>& ids);
    void Clear();
    // Copies each shard's write-ahead log into it while the writers go on.
    void Checkpoint();
    // Each shard's integrity check, "ok" when all are sound.
    std::string Integrity();

private:
    // The calling thread's connection to a shard, opened at its first use.
    Db& Shard(int shard);
    std::string dbPath_;
    // One writer a shard at a time, waiting here rather than polling SQLite's lock.
    std::mutex writers_[kShards];
};
