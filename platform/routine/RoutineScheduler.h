#pragma once
// Engine-internal: the list of started routines in start order and the two resume
// passes of a frame. Game code uses Component::StartRoutine and the awaitables.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

class Component;

enum class RoutineWaitKind { None, NextFrame, EndOfFrame, Scaled, Realtime, Until };

struct RoutineTask {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost running routine of the nest
    RoutineWaitKind kind = RoutineWaitKind::None;
    double due = 0;
    std::function<bool()> predicate;
    int waitFrame = 0;          // frame in which the wait was issued
    std::uint64_t waitSeq = 0;  // order of the wait among all waits
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(const Component* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    void SetWait(RoutineTask* task, RoutineWaitKind kind, double due, std::function<bool()> predicate);

    void ResumeFramePass();       // NextFrame, Wait, WaitRealtime, Until
    void ResumeEndOfFramePass();  // EndOfFrame
    // Destroys every routine frame (locals' destructors run), no further resumption.
    void Clear();

private:
    void Resume(RoutineTask* task);
    void Finish(RoutineTask* task);
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    int passDepth_ = 0;
};
