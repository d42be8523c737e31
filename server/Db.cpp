#include "Db.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// A queue of writers, served in the order they asked.
// Every waiter sleeps on its own: waking them all at each turn (thirty threads for one
// lock) kept the processors busy with threads that went straight back to sleep.
struct Waiter {
    std::condition_variable wake;
    bool turn = false;
};

struct WriteQueue {
    std::mutex mutex;
    std::deque<Waiter*> waiting;  // in ticket order
    bool busy = false;
};

WriteQueue& Writers() {
    static WriteQueue queue;
    return queue;
}

// Leaves a cached statement ready for its next run: a statement left unreset would keep
// its read transaction open (and the write-ahead log from being reset).
struct Used {
    sqlite3_stmt* stmt;
    ~Used() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Far more than the server's distinct SQL texts.
constexpr size_t kMostStatements = 256;

// While another connection writes: SQLite's own busy timeout sleeps ever longer (up
// to 100 ms a try), so a waiting writer keeps losing the lock to newer ones; short
// sleeps keep the queue of writers moving. Gives up after about 10 s.
int WaitBriefly(void*, int tries) {
    constexpr int kShortTries = 50;  // 0.2 ms each, then 1 ms each
    if (tries >= kShortTries + 10000) return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(tries < kShortTries ? 200 : 1000));
    return 1;
}

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void Bind(sqlite3* db, sqlite3_stmt* stmt, const Db::Params& params) {
    for (size_t i = 0; i < params.size(); ++i) {
        const auto& p = params[i];
        int index = static_cast<int>(i) + 1;
        int rc;
        if (p.is_null()) {
            rc = sqlite3_bind_null(stmt, index);
        } else if (p.is_number_integer() || p.is_boolean()) {
            rc = sqlite3_bind_int64(stmt, index, p.is_boolean() ? (p.get<bool>() ? 1 : 0) : p.get<long long>());
        } else if (p.is_number()) {
            rc = sqlite3_bind_double(stmt, index, p.get<double>());
        } else {
            const std::string& text = p.get_ref<const std::string&>();
            // The parameters outlive the statement: no copy (a save is megabytes, bound
            // while the write lock is held).
            rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) Fail(db, "bind");
    }
}

}  // namespace

WriteTurn::WriteTurn() {
    WriteQueue& q = Writers();
    std::unique_lock lock(q.mutex);
    if (!q.busy && q.waiting.empty()) {
        q.busy = true;
        return;
    }
    Waiter me;
    q.waiting.push_back(&me);
    me.wake.wait(lock, [&] { return me.turn; });
}

void WriteTurn::Release() {
    if (!held_) return;
    held_ = false;
    WriteQueue& q = Writers();
    std::lock_guard lock(q.mutex);
    if (q.waiting.empty()) {
        q.busy = false;
        return;
    }
    Waiter* next = q.waiting.front();
    q.waiting.pop_front();
    next->turn = true;  // the turn stays taken: it is the next writer's now
    next->wake.notify_one();
}

Db::Db(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open database " + path + ": " + why);
    }
    sqlite3_busy_handler(db_, WaitBriefly, nullptr);
    // Checkpoints run on GameServer's own thread, not inside a request's commit; after
    // one the log file is cut back to 64 MiB. Deleted rows are zeroed only where their
    // pages are written anyway: zeroing every page of each cloud copy the history drops
    // (in a database kept from before the copies were files) wrote a whole save again
    // under the write lock. A new database keeps SQLite's 4 KiB pages: its rows are
    // small (save texts live in files), and each page an upload's rows change is
    // written to the log whole at every commit.
    Script(
        "PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
        "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864; PRAGMA secure_delete = FAST;");
}

Db::~Db() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

sqlite3_stmt* Db::Prepared(const std::string& sql) {
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
    if (statements_.size() >= kMostStatements) {
        for (auto& [text, stmt] : statements_) sqlite3_finalize(stmt);
        statements_.clear();
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail(db_, "prepare");
    }
    statements_.emplace(sql, stmt);
    return stmt;
}

nlohmann::json Db::Query(const std::string& sql, const Params& params) {
    Used s{Prepared(sql)};
    Bind(db_, s.stmt, params);
    nlohmann::json rows = nlohmann::json::array();
    while (true) {
        int rc = sqlite3_step(s.stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) Fail(db_, "step");
        nlohmann::json row = nlohmann::json::object();
        int n = sqlite3_column_count(s.stmt);
        for (int c = 0; c < n; ++c) {
            const char* name = sqlite3_column_name(s.stmt, c);
            switch (sqlite3_column_type(s.stmt, c)) {
                case SQLITE_INTEGER: row[name] = static_cast<long long>(sqlite3_column_int64(s.stmt, c)); break;
                case SQLITE_FLOAT: row[name] = sqlite3_column_double(s.stmt, c); break;
                case SQLITE_NULL: row[name] = nullptr; break;
                default: {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, c));
                    row[name] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, c)));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

nlohmann::json Db::One(const std::string& sql, const Params& params) {
    auto rows = Query(sql, params);
    return rows.empty() ? nlohmann::json() : rows[0];
}

int Db::Exec(const std::string& sql, const Params& params) {
    Query(sql, params);
    return sqlite3_changes(db_);
}

void Db::Script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("sql: " + why);
    }
}
