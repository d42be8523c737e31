#pragma once
// Where the text of a cloud save is written: a file of its own in a folder beside the
// server's database, written before the upload's write turn, so that a save of
// hundreds of kilobytes costs the turn nothing. In its turn the upload writes only the
// small history row that names the copy (copy_id); a copy is deleted after the row
// that named it.
// A copy is whole in its file before the file is named, and named before its row is
// committed; a file written stays with the system when the process is killed; one
// that no row names (the process was killed between the two, or before deleting it)
// is removed at the next start.
// Written once and deleted unread by the next uploads, most copies never reach the
// disk at all: the database's own pages were written two or three times over.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

class Db;

class SaveCopies {
public:
    // The folder is the database's path with "-copies".
    explicit SaveCopies(const std::string& dbPath);

    // At start, before any request: moves the copies an older database kept in shard
    // databases beside it into files, removes the files no history row names, and
    // numbers new copies after the highest one kept.
    void Open(Db& db);
    // Writes a copy; its id.
    long long Stage(std::string_view data);
    // The text of a copy; empty when it is gone.
    std::string Text(long long id) const;
    void Drop(const std::vector<long long>& ids);
    void Clear();
    // "ok" when every copy a history row names is there at the size noted for it.
    std::string Integrity(Db& db) const;

private:
    std::string PathOf(long long id) const;
    // The ids of the copies in the folder.
    std::vector<long long> Listed() const;
    void AdoptShardCopies(Db& db);

    std::string dbPath_;
    std::string dir_;
    std::atomic<long long> next_{1};
    std::atomic<bool> unnamedFiles_{true};  // the system writes files before they are named
};
