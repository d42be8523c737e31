#include "WriteBatch.h"

#include "Db.h"

WriteBatch::WriteBatch(std::string dbPath) : dbPath_(std::move(dbPath)) {}

WriteBatch::~WriteBatch() = default;

void WriteBatch::Run(std::function<void(Db&)> write) {
    Job job;
    job.write = std::move(write);
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.push_back(&job);
    if (writing_) job.wake.wait(lock, [&] { return job.done || job.writes; });
    if (!job.done) {
        // This thread writes what has queued, its own write among it, and then what
        // queues meanwhile, a few batches at most.
        writing_ = true;
        for (int round = 0; round < kMostBatches && !queued_.empty(); ++round) {
            std::vector<Job*> batch(queued_.begin(), queued_.end());
            queued_.clear();
            lock.unlock();
            Write(batch);
            lock.lock();
            for (Job* j : batch) {
                j->done = true;
                if (j != &job) j->wake.notify_one();
            }
        }
        if (queued_.empty()) {
            writing_ = false;
        } else {
            Job* next = queued_.front();
            next->writes = true;
            next->wake.notify_one();
        }
    }
    lock.unlock();
    if (job.failure) std::rethrow_exception(job.failure);
}

void WriteBatch::Write(const std::vector<Job*>& batch) {
    try {
        if (!db_) db_ = std::make_unique<Db>(dbPath_);
        Db& d = *db_;
        Transaction tx(d);
        for (Job* j : batch) {
            d.Exec("SAVEPOINT batched");
            try {
                j->write(d);
                d.Exec("RELEASE batched");
            } catch (...) {
                j->failure = std::current_exception();
                d.Exec("ROLLBACK TO batched");
                d.Exec("RELEASE batched");
            }
        }
        tx.Commit();
    } catch (...) {
        for (Job* j : batch)
            if (!j->failure) j->failure = std::current_exception();
    }
}
