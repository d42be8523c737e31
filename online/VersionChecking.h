#pragma once
// The version check: asks the game server for the newest client version number, at
// most once per configured interval, and when the server knows a newer one shows the
// "Game Update" dialog, whose only button opens the store page and quits the game.
//
// The hub calls ForceCheck each time it opens. The interval is counted by a helper
// on the object "__VERSION_CHECK__", kept across scene loads, in unscaled time.
#include <memory>

#include "core/utils/IUtils.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

struct NetworkMsg;

class VersionChecking : public IUtils {
public:
    static constexpr const char* OBJECT_NAME = "__VERSION_CHECK__";

    class VersionCheckingHelper : public Component {
    public:
        float timer = 0.0f;  // seconds of unscaled time since the last check was sent
        VersionChecking* vc = nullptr;

        // Stores the back reference and starts the timer at the interval, so that the
        // first check after the first frame goes out at once.
        void SetRoot(VersionChecking* root);
        bool CanCheck() const;  // strictly more than the interval has passed
        void ResetTimer() { timer = 0.0f; }
        void Update() override;
    };

    VersionChecking();
    ~VersionChecking() override;

    // Plugs the creator into the utility registry (idempotent).
    static void Register();
    // The registered instance (registering it first); null only without a registry.
    static VersionChecking* Get();

    void ForceCheck();

    VersionCheckingHelper* helper() const { return helper_.get(); }

private:
    void OnGetGameVersionNumb(const NetworkMsg& rtMsg);
    void OnUserConfirmUpdate();

    Ref<VersionCheckingHelper> helper_;
    // Replies may arrive after this utility is gone (a registry reset); they check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
