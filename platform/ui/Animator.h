#pragma once
// Plays named states of a known length on scaled time (screen transitions, fighters).
// A state may carry a sampler that is told the progress (0..1) every frame it plays.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

class Animator : public Component {
public:
    using Sampler = std::function<void(float progress)>;

    void AddState(std::string name, float lengthSeconds, Sampler sampler = nullptr);
    bool HasState(const std::string& name) const;

    // Starts the state from its beginning. An unknown state is logged and stops play.
    void Play(const std::string& name);
    void Stop();

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& currentState() const { return current_; }
    // Length in seconds of the state now playing (the last one played once it ended);
    // 0 when none.
    float GetCurrentStateLength() const;
    float normalizedTime() const;

    UIEvent<const std::string&> onFinished;  // the state that ended

    void Update() override;

private:
    struct State {
        std::string name;
        float length = 0;
        Sampler sampler;
    };
    const State* Find(const std::string& name) const;
    std::vector<State> states_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};
