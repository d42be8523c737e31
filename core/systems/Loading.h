#pragma once
#include <functional>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class DataLoader;
class SystemGenerator;

// Drives the start-up of scene 0: fade in, static data, systems, at least 0.5 s,
// fade out, scene 1.
class Loading : public Component {
public:
    DataLoader* loader = nullptr;
    SystemGenerator* generator = nullptr;
    // The black overlay: receives its alpha (0 clear, 1 black).
    std::function<void(float)> blackScreen;
    bool forceLoading = true;

    float overlayAlpha() const { return overlayAlpha_; }

    // Set when start-up cannot go on (static data that do not load); the app exits.
    static const std::string& StartupError();

protected:
    void Awake() override;

private:
    Routine loadingCour();
    bool LoadStaticData();
    void SetOverlay(float alpha);
    static void HeavyLoading();

    float overlayAlpha_ = 0.0f;
    bool started_ = false;
};
