#include "online/VersionChecking.h"

#include <string>

#include "core/config/GlobalConfiguration.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/UISystem.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "online/GeneralUtilities.h"
#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Account.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"

namespace {
// Both online utilities must have their creators in place before the registry is
// first used: one created later would start its timer in the middle of a frame and
// miss the first hub opening. This file is linked wherever the hub is.
const bool kCreatorsRegistered = [] {
    VersionChecking::Register();
    GeneralUtilities::Register();
    return true;
}();

float Interval() { return static_cast<float>(GlobalConfiguration::Version().FORCE_CHECK_TIME()); }
}  // namespace

void VersionChecking::VersionCheckingHelper::SetRoot(VersionChecking* root) {
    vc = root;
    timer = Interval();
}

bool VersionChecking::VersionCheckingHelper::CanCheck() const { return timer > Interval(); }

void VersionChecking::VersionCheckingHelper::Update() { timer += Time::unscaledDeltaTime(); }

VersionChecking::VersionChecking() {
    GameObject* holder = GameObject::Create(OBJECT_NAME);
    DontDestroyOnLoad(holder);
    auto* h = holder->AddComponent<VersionCheckingHelper>();
    h->SetRoot(this);
    helper_ = Ref<VersionCheckingHelper>(h);
}

VersionChecking::~VersionChecking() {
    *alive_ = false;
    // The object belongs to the scene world, which may already be going away.
    if (auto* h = helper_.get()) h->vc = nullptr;
}

void VersionChecking::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    UtilsCenter::SetCreator<VersionChecking>(UtilsId::VERSION_CHECKING);
}

VersionChecking* VersionChecking::Get() {
    Register();
    return UtilsCenter::Get<VersionChecking>(UtilsId::VERSION_CHECKING);
}

void VersionChecking::ForceCheck() {
    VersionCheckingHelper* h = helper_.get();
    if (!h || !h->CanCheck()) return;
    std::weak_ptr<bool> alive = alive_;
    VexaManager::Instance().GetGameVersionNumb([this, alive](const NetworkMsg& msg) {
        auto token = alive.lock();
        if (token && *token) OnGetGameVersionNumb(msg);
    });
    // Set before the reply, so a second call while it is outstanding is refused.
    h->timer = 0.0f;
}

void VersionChecking::OnGetGameVersionNumb(const NetworkMsg& rtMsg) {
    const auto* reply = rtMsg.As<NetworkMsg_GetGameVersionNumb>();
    if (!rtMsg.isSuccess || !reply) return;
    const int client = GlobalConfiguration::Version().VERSION_NUMBER();
    Log::Info(Str::Format("Server {0} - Client {1}", reply->version_numb, client));
    if (client >= reply->version_numb) return;
    auto* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog) {
        Log::Warning("A newer game version exists, but no dialog can be shown");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    dialog->ShowConfirmationDialog()
        .SetTitle("Game Update")
        .SetContent("A new version has been updated on Store, please update client!")
        .SetConfirmText("Update")
        .SetCallback([this, alive] {
            auto token = alive.lock();
            if (token && *token) OnUserConfirmUpdate();
        });
}

void VersionChecking::OnUserConfirmUpdate() {
    const std::string& link = GlobalConfiguration::Version().GetStoreLink();
    Log::Info(link);
    Device::OpenURL(link);
    // The player's records are saved before the game stops.
    if (Managers* managers = GameSystem::Manager()) managers->SaveData();
    Device::Quit();
}
