/*
 * Supplies the builders for two scenes, registered by index after the tool utilities. Builder 0
 * puts a loader, a system generator and a Loading component under one root, with Loading holding
 * pointers to the other two. Builder 1 makes the editor and then logs that it has loaded.
 */
#include "tools/balancing/BalancingScene.h"

#include "core/data/DataLoader.h"
#include "core/systems/Loading.h"
#include "core/systems/SystemGenerator.h"
#include "model/data/GameDataTables.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "scenes/GameUtilities.h"
#include "scenes/SystemTemplates.h"

namespace {

void BuildBalancingStartup() {
    GameObject* root = GameObject::Create("BalancingStartup");
    auto* loader = GameObject::Create("DataLoader", root)->AddComponent<DataLoader>();
    loader->datas = GameDataTables::Templates();
    auto* generator = GameObject::Create("SystemGenerator", root)->AddComponent<SystemGenerator>();
    generator->systemObjects = SystemTemplates();
    // Without the intro's fades: data, systems, then the editor's scene at once.
    GameObject* loadingObject = GameObject::Create("Loading", root);
    // Kept inactive until loader, generator and forceLoading are set, so whatever activation
    // triggers finds them filled in.
    loadingObject->SetActive(false);
    auto* loading = loadingObject->AddComponent<Loading>();
    loading->loader = loader;
    loading->generator = generator;
    loading->forceLoading = false;
    loadingObject->SetActive(true);
}

}  // namespace

void RegisterBalancingScenes() {
    RegisterToolUtilities();
    Scenes::Register(0, BuildBalancingStartup);
    Scenes::Register(1, [] {
        BuildBalancingEditor();
        Log::Info("Balancing editor loaded");
    });
}
