#pragma once
#include <vector>

#include "core/systems/ISystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// Creates the singleton systems from their templates, once per process.
class SystemGenerator : public Component {
public:
    bool startSystemAtStartup = false;
    std::vector<Template> systemObjects;

    // Runs to the end before it returns, despite its name.
    void StartSystemAsync();
    static float GetLoadingProgress();
    static bool IsLoadingDone() { return GetLoadingProgress() >= 1.0f; }

    static const std::vector<ISystem*>& Systems();

protected:
    void Awake() override;
};
