#pragma once
// One SQLite connection, used by one thread only (GameServer::db() hands each worker
// thread its own on the WAL database: reads run in parallel, SQLite serialises the
// writes, waiting out a busy database). Every statement is prepared and bound; rows
// come back as JSON objects keyed by column name.
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

class Db {
public:
    using Params = std::vector<nlohmann::json>;  // null, integer, float or text

    explicit Db(const std::string& path);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Throws std::runtime_error on any SQLite error (the request then answers 500).
    nlohmann::json Query(const std::string& sql, const Params& params = {});
    // The first row, or null.
    nlohmann::json One(const std::string& sql, const Params& params = {});
    // Runs a statement; the number of changed rows.
    int Exec(const std::string& sql, const Params& params = {});
    long long LastId() const { return sqlite3_last_insert_rowid(db_); }
    bool InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
    void Script(const std::string& sql);  // several statements, no parameters

private:
    // Each SQL text is prepared once per connection and reused (reset after each run).
    sqlite3_stmt* Prepared(const std::string& sql);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// The server's writers take SQLite's write lock in the order they asked for it. SQLite
// hands it to whichever waiting connection polls first, so under load a writer could
// lose it again and again (450 KB uploads at 32 clients: p99 over half a second).
class WriteTurn {
public:
    WriteTurn();
    ~WriteTurn() { Release(); }
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;
    void Release();  // the next writer's turn (once)

private:
    bool held_ = true;
};

// BEGIN IMMEDIATE ... COMMIT in the writers' turn, rolled back when left by an exception.
class Transaction {
public:
    explicit Transaction(Db& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (!done_) {
            try {
                db_.Exec("ROLLBACK");
            } catch (...) {}
        }
    }
    void Commit() {
        db_.Exec("COMMIT");
        done_ = true;
        turn_.Release();
    }

private:
    WriteTurn turn_;  // taken before BEGIN, given up after COMMIT or ROLLBACK
    Db& db_;
    bool done_ = false;
};
