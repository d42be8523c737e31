/*
 * Connects a component to the world, which is told when enabled changes, and to the scheduler,
 * where its routines are filed under its address so that StopAllRoutines can find them.
 */
#include "platform/scene/Component.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/World.h"

Component::~Component() = default;

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it is attached only the flag changes; Attach does the sync later.
    if (gameObject_ && !isDestroyed()) World::Get().SyncComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && live_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    // The destroying_ flags cover the time when Destroy has begun and hooks still run, but
    // isDestroyed is still false.
    if (isDestroyed() || destroying_ || !gameObject_ || gameObject_->destroying_ || !gameObject_->activeInHierarchy()) {
        EngineReportError("Routine not started: object \"" + name() + "\" is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle.id); }

void Component::StopAllRoutines() { RoutineScheduler::Get().StopOwnedBy(this); }
