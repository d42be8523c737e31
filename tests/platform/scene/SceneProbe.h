#pragma once
// Test helper: a component that writes every hook it receives into a shared journal
// as "<object>.<Hook>", so tests can compare whole call sequences.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Returns the journal and empties it.
inline std::vector<std::string> TakeJournal() {
    auto out = std::move(Journal());
    Journal().clear();
    return out;
}

class Probe : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

protected:
    void Note(const std::string& hook) { Journal().push_back(name() + "." + hook); }
};

using Lines = std::vector<std::string>;
