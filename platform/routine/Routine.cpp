/*
 * Moves control between coroutines and the scheduler. Awaiting a nested routine jumps straight
 * into the child, and the child's end jumps straight back to its parent, with the task's current
 * following along. A wait instead stores its kind and due time in the task and returns to whoever
 * resumed it.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/time/Time.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.parent) {
        // The scheduler resumes current, so it must leave the finished child before the parent
        // runs and issues its next wait.
        if (promise.task) promise.task->current = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.task = parent.promise().task;
    promise.parent = parent;
    if (promise.task) promise.task->current = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    // The child's exception comes out at the parent's co_await, where it can be caught; uncaught,
    // it climbs to the root and the scheduler reports it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::running() const { return id != 0 && RoutineScheduler::Get().IsRunning(id); }

namespace {
void Suspend(Routine::Handle h, RoutineWaitKind kind, double due, std::function<bool()> predicate = {}) {
    if (RoutineTask* task = h.promise().task) {
        RoutineScheduler::Get().SetWait(task, kind, due, std::move(predicate));
    }
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, RoutineWaitKind::NextFrame, 0); }

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, RoutineWaitKind::EndOfFrame, 0); }

void Wait::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, RoutineWaitKind::Scaled, Time::timeAsDouble() + static_cast<double>(seconds));
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, RoutineWaitKind::Realtime, Time::unscaledTimeAsDouble() + static_cast<double>(seconds));
}

void Until::await_suspend(Routine::Handle h) const { Suspend(h, RoutineWaitKind::Until, 0, predicate); }
