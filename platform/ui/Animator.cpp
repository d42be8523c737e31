/*
 * Runs one named state at a time: Play selects it and samples 0, then each Update adds scaled
 * frame time, samples the progress and, at the end, invokes onFinished. Stop and a natural end
 * keep the current name and time, so length and progress can still be read.
 */
#include "platform/ui/Animator.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

void Animator::AddState(std::string name, float lengthSeconds, Sampler sampler) {
    for (State& s : states_) {
        if (s.name == name) {
            s.length = lengthSeconds;
            s.sampler = std::move(sampler);
            return;
        }
    }
    states_.push_back({std::move(name), lengthSeconds < 0 ? 0 : lengthSeconds, std::move(sampler)});
}

bool Animator::HasState(const std::string& name) const { return Find(name) != nullptr; }

const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Play(const std::string& name) {
    const State* s = Find(name);
    if (!s) {
        Log::Warning("Animator on " + this->name() + " has no state \"" + name + "\"");
        playing_ = false;
        current_.clear();
        time_ = 0;
        return;
    }
    current_ = name;
    time_ = 0;
    playing_ = true;
    if (s->sampler) s->sampler(0.0f);
}

void Animator::Stop() { playing_ = false; }

float Animator::GetCurrentStateLength() const {
    const State* s = Find(current_);
    return s ? s->length : 0.0f;
}

float Animator::normalizedTime() const {
    const State* s = Find(current_);
    if (!s) return 0.0f;
    if (s->length <= 0) return playing_ ? 0.0f : 1.0f;
    float t = time_ / s->length;
    return t > 1.0f ? 1.0f : t;
}

void Animator::Update() {
    if (!playing_) return;
    const State* s = Find(current_);
    if (!s) {
        playing_ = false;
        return;
    }
    time_ += Time::deltaTime();
    bool done = time_ >= s->length;
    // Length 0.5 at time 0.6 gives 1, not 1.2, so the last sample is exactly the end.
    float progress = s->length > 0 ? (done ? 1.0f : time_ / s->length) : 1.0f;
    Sampler sampler = s->sampler;  // the sampler may add states
    std::string name = current_;
    // A Play of the same state from here sets time_ back to 0, which is how the check below tells
    // a restart from the old run.
    if (sampler) sampler(progress);
    // The sampler may have played another state; only the same run finishes here.
    if (done && playing_ && current_ == name && time_ > 0) {
        // Cleared before the listeners run, so one of them can Play the next state and keep it
        // playing.
        playing_ = false;
        onFinished.Invoke(name);
    }
}
