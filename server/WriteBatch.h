#pragma once
// Small writes of many requests in one write turn. Each thread that waits for the
// turn costs the one before it a wake-up (milliseconds on a busy machine, more than
// the write), so the writer holding the turn does the writes that queued meanwhile,
// each in a savepoint of its own, and commits them together; and while more queue it
// writes a few batches more before it hands the turn to one of their threads, which
// would have to wake up first. A write that throws is undone alone and its caller gets
// the exception; a commit that fails fails them all. Each waiter sleeps on its own
// and is woken only when its write is committed or the turn is its own.
// The batches go through one connection of their own, whichever thread writes them:
// a connection's page cache is dropped whenever another one has written since its
// last transaction, and a thread's own connection would have been stale at nearly
// every batch (the pages read again cost more than the writes).
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Db;

class WriteBatch {
public:
    explicit WriteBatch(std::string dbPath);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Runs `write` inside a transaction of the batch's connection; returns once it is
    // committed (or rethrows its failure).
    void Run(std::function<void(Db&)> write);

private:
    // Batches one writer writes before it hands the turn on: its own reply waits
    // for them (a batch takes a fraction of a millisecond).
    static constexpr int kMostBatches = 4;

    struct Job {
        std::function<void(Db&)> write;
        std::exception_ptr failure;
        bool done = false;
        bool writes = false;  // the turn was handed to this job's thread
        std::condition_variable wake;
    };
    // Writes one batch and commits it; records each job's failure.
    void Write(const std::vector<Job*>& batch);

    std::string dbPath_;
    std::unique_ptr<Db> db_;  // opened by the first batch; used only by the thread writing one
    std::mutex mutex_;
    std::deque<Job*> queued_;
    bool writing_ = false;  // a thread is writing a batch
};
