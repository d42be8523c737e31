/*
 * Collects log messages as coloured rich-text lines and shows them in a panel. Init creates the
 * sink and, when logging is active, a listener that feeds it; the Log methods add to the same sink
 * directly. ShowLog copies the collected lines into the text.
 */
#include "core/log/HelperLog.h"

#include "core/config/DeveloperOptions.h"
#include "platform/datetime/DateTime.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichText.h"

void HelperLog::Sink::Add(const char* color, const std::string& message, const std::string* extras) {
    if (!active.load()) return;
    std::string line =
        std::string("<color=") + color + ">[" + DateTime::Now().ToString() + "]" + EscapeRichText(message);
    if (extras) line += " - e : " + EscapeRichText(*extras);
    line += "</color>";
    lines.Append(std::move(line));
}

void HelperLog::Init() {
    // Removes the listener of an earlier Init, whose id would be overwritten below and could then
    // no longer be removed.
    StopListening();
    sink_ = std::make_shared<Sink>(maxLines);
    sink_->active = activeLog && DeveloperOptions::Enabled();
    if (sink_->active) {
        // The listener holds the sink weakly and does not capture this, so a call that comes after
        // the sink is gone simply returns.
        std::weak_ptr<Sink> weak = sink_;
        listenerId_ = Log::AddListener([weak](LogLevel level, const std::string& message, const std::string& detail) {
            auto sink = weak.lock();
            if (!sink) return;
            switch (level) {
                case LogLevel::Error: sink->Add("red", message, &detail); break;
                case LogLevel::Warning: sink->Add("yellow", message, nullptr); break;
                default: sink->Add("white", message, nullptr); break;
            }
        });
    }
    GameObject* root = overlay ? overlay.get() : gameObject();
    if (GameObject* first = root ? root->GetChild(0) : nullptr) first->SetActive(sink_->active);
}

void HelperLog::LogNormal(const std::string& message) {
    if (sink_) sink_->Add("white", message, nullptr);
}

void HelperLog::LogWarning(const std::string& message) {
    if (sink_) sink_->Add("yellow", message, nullptr);
}

void HelperLog::LogError(const std::string& message, const std::string& extras) {
    if (sink_) sink_->Add("red", message, &extras);
}

void HelperLog::ShowLog(bool show) {
    if (!IsActive()) return;
    if (GameObject* panel = logPanel.get()) panel->SetActive(show);
    if (show) {
        // A snapshot: lines added later appear only after another ShowLog(true).
        if (Text* text = logText.get()) text->SetText(sink_->lines.Snapshot());
    }
}

// An id of -1 means no listener, so repeated calls, as from OnDestroy and then the destructor, do
// nothing more.
void HelperLog::StopListening() {
    if (listenerId_ >= 0) Log::RemoveListener(listenerId_);
    listenerId_ = -1;
}

void HelperLog::OnDestroy() { StopListening(); }

HelperLog::~HelperLog() { StopListening(); }
