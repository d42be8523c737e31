#pragma once
// The in-game log for testing on a device: every line of the platform log, coloured
// by level and stamped with the local time, shown on an overlay panel on demand.
// Collected only when activeLog (scene data) is set and the developer option is on.
//
// Lines: "<color=white>[time]message</color>", yellow for warnings, red for errors
// with " - e : " and the detail after the message. Messages are escaped, so a line
// cannot open tags of its own. The line model (LogLines) is separate from the view
// (logPanel, logText), which the overlay attaches.
#include <atomic>
#include <memory>
#include <string>

#include "core/log/LogLines.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class HelperLog : public Component {
public:
    bool activeLog = false;                         // scene data
    size_t maxLines = LogLines::DEFAULT_MAX_LINES;  // lines kept for the overlay
    Ref<GameObject> overlay;                        // the overlay's root; this object when unset
    Ref<GameObject> logPanel;
    Ref<Text> logText;

    // Starts collecting (when active) and shows the overlay's first child (the tap
    // area) only when active. Run once by the helper system.
    void Init();
    // Whether lines are collected: activeLog and the developer option, fixed at Init.
    bool IsActive() const { return sink_ && sink_->active.load(); }

    void LogNormal(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message, const std::string& extras);

    // Shows or hides the panel; showing puts a snapshot of the collected text into
    // logText (later lines appear at the next show).
    void ShowLog(bool show);

    const LogLines* lines() const { return sink_ ? &sink_->lines : nullptr; }

    void OnDestroy() override;
    ~HelperLog() override;

private:
    struct Sink {
        explicit Sink(size_t maxLines) : lines(maxLines) {}
        LogLines lines;
        std::atomic<bool> active{false};
        void Add(const char* color, const std::string& message, const std::string* extras);
    };
    void StopListening();

    // Shared with the listener, which may still run on another thread while the
    // component goes away.
    std::shared_ptr<Sink> sink_;
    int listenerId_ = -1;
};
