/*
 * Runs started routines as a list of tasks in start order. Start resumes a routine at once; the
 * awaitable it suspends on calls SetWait, and the two frame passes check that record to decide
 * whom to resume. Stopping destroys the coroutine frame, but the task record stays in tasks_ until
 * Compact can free it without disturbing a pass. Predicates, routines and destructors may call
 * back in, hence the running, finished and passDepth_ checks.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    Engine::EnsureResetHook();
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.Release();
    // Awaitables reach the task through the promise, so this must be set before the first resume.
    // The routine must be valid, as its promise is used unchecked.
    task->root.promise().task = task.get();
    task->current = task->root;
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    // The id is copied out first because Compact may free a routine that ends at once, leaving raw
    // dangling.
    RoutineHandle handle{raw->id};
    Resume(raw);  // runs to its first suspension (or its end) at once
    Compact();
    return handle;
}

void RoutineScheduler::SetWait(RoutineTask* task, RoutineWaitKind kind, double due, std::function<bool()> predicate) {
    task->kind = kind;
    task->due = due;
    task->predicate = std::move(predicate);
    // The frame pass skips waits from the current frame: Wait{0} issued in frame 10 is due at once
    // but resumes in frame 11.
    task->waitFrame = Time::frameCount();
    task->waitSeq = nextSeq_++;
}

void RoutineScheduler::Resume(RoutineTask* task) {
    if (task->finished || task->running) return;
    task->running = true;
    // Cleared before the resume, since the routine may set its next wait during it. A task left at
    // None is picked by neither pass.
    task->kind = RoutineWaitKind::None;
    task->predicate = nullptr;
    task->current.resume();
    task->running = false;
    if (task->root.done()) {
        if (auto error = task->root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                EngineReportError(std::string("Routine threw: ") + e.what());
            } catch (...) {
                EngineReportError("Routine threw an unknown exception");
            }
        }
        Finish(task);
    } else if (task->stopped) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask* task) {
    if (task->finished) return;
    task->finished = true;
    task->predicate = nullptr;
    // With finished set and the handle taken out, a destructor that stops this routine again finds
    // nothing to do. A nested routine awaited as a temporary lives in its parent's frame and goes
    // with the root.
    auto root = std::exchange(task->root, {});
    // Destroying the frame runs the locals' destructors, which may call back in here.
    if (root) root.destroy();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].get();
        if (task->id != id || task->finished) continue;
        task->stopped = true;
        if (!task->running) Finish(task);  // a running routine ends at its next suspension
        break;
    }
    Compact();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].get();
        if (task->owner != owner || task->finished) continue;
        task->stopped = true;
        if (!task->running) Finish(task);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (auto& task : tasks_) {
        if (task->id == id) return !task->finished && !task->stopped;
    }
    return false;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished && !t->stopped; }));
}

void RoutineScheduler::ResumeFramePass() {
    ++passDepth_;
    const std::uint64_t passSeq = nextSeq_;
    const int frame = Time::frameCount();
    // Routines started during the pass are appended; they waited in this frame, so the
    // frame check leaves them for the next one.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].get();
        if (task->finished || task->running || task->waitSeq >= passSeq || task->waitFrame >= frame) continue;
        bool ready = false;
        switch (task->kind) {
            case RoutineWaitKind::NextFrame: ready = true; break;
            case RoutineWaitKind::Scaled: ready = Time::timeAsDouble() >= task->due; break;
            case RoutineWaitKind::Realtime: ready = Time::unscaledTimeAsDouble() >= task->due; break;
            case RoutineWaitKind::Until: {
                auto predicate = task->predicate;  // may be stopped from inside
                try {
                    ready = !predicate || predicate();
                } catch (...) {
                    EngineReportError("Until predicate threw; the routine is stopped");
                    task->stopped = true;
                    Finish(task);
                    continue;
                }
                break;
            }
            default: break;
        }
        // A predicate that stops its own routine leaves the task finished; the record is still
        // readable because Compact does nothing during a pass.
        if (ready && !task->finished) Resume(task);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFramePass() {
    ++passDepth_;
    // There is no frame check here, as these waits end in the frame that issued them. With
    // nextSeq_ at 8, waits 1 to 7 may resume; a routine started by one of them gets 8 or more and
    // is left for a later pass.
    const std::uint64_t passSeq = nextSeq_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i].get();
        if (task->finished || task->running || task->kind != RoutineWaitKind::EndOfFrame || task->waitSeq >= passSeq)
            continue;
        Resume(task);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Compact() {
    // Removing entries during a pass would shift the indexes its loop walks by; the pass compacts
    // once it is over.
    if (passDepth_ > 0) return;
    // Keep running tasks (their resume is on the stack above us).
    std::vector<std::unique_ptr<RoutineTask>> dead;
    for (auto& task : tasks_) {
        if (task->finished && !task->running) dead.push_back(std::move(task));
    }
    tasks_.erase(std::remove(tasks_.begin(), tasks_.end(), nullptr), tasks_.end());
}

void RoutineScheduler::Clear() {
    // The list is emptied before frames are destroyed, so destructors that call Stop find none of
    // these tasks.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& task : tasks) {
        task->stopped = true;
        task->running = false;
        Finish(task.get());
    }
    passDepth_ = 0;
}
