/*
 * Lets one of the waiting threads write for the others. A caller queues a job that lives on its
 * own stack, then waits or becomes the writer, and leaves only when its job is done.
 */
#include "WriteBatch.h"

#include <vector>

#include "Db.h"

void WriteBatch::Run(const std::function<Db&()>& db, std::function<void(Db&)> write) {
    Job job{std::move(write)};
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.push_back(&job);
    while (!job.done) {
        if (writing_) {
            done_.wait(lock);
            continue;
        }
        // This thread writes what has queued, its own write among it.
        writing_ = true;
        std::vector<Job*> batch(queued_.begin(), queued_.end());
        queued_.clear();
        // Writing happens without the lock, so other threads can queue the next batch meanwhile.
        lock.unlock();
        Db& d = db();
        try {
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
        lock.lock();
        // Marked under the lock: once it is released, an owner may return and its Job is gone.
        for (Job* j : batch) j->done = true;
        writing_ = false;
        done_.notify_all();
    }
    if (job.failure) std::rethrow_exception(job.failure);
}
