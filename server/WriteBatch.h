#pragma once
// Small writes of many requests in one write turn. Each thread that waits for the
// turn costs the one before it a wake-up (milliseconds on a busy machine, more than
// the write), so the writer holding the turn does the writes that queued meanwhile,
// each in a savepoint of its own, and commits them together. A write that throws is
// undone alone and its caller gets the exception; a commit that fails fails them all.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

class Db;

class WriteBatch {
public:
    // Runs `write` inside a transaction of the database `db()` gives on whichever
    // thread writes the batch; returns once it is committed (or rethrows its failure).
    void Run(const std::function<Db&()>& db, std::function<void(Db&)> write);

private:
    struct Job {
        std::function<void(Db&)> write;
        std::exception_ptr failure;
        bool done = false;
    };
    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<Job*> queued_;
    bool writing_ = false;  // a thread is writing a batch
};
