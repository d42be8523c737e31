#include "scenes/GameScenes.h"

#include "core/data/DataLoader.h"
#include "core/systems/Loading.h"
#include "core/systems/SystemGenerator.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "scenes/SystemTemplates.h"

namespace {

void BuildStartupScene() {
    GameObject* root = GameObject::Create("Startup");
    auto* loader = GameObject::Create("DataLoader", root)->AddComponent<DataLoader>();
    auto* generator = GameObject::Create("SystemGenerator", root)->AddComponent<SystemGenerator>();
    generator->systemObjects = SystemTemplates();

    // Loading starts its routine when it first becomes active, so it is wired
    // on an inactive object and then switched on.
    GameObject* loadingObject = GameObject::Create("Loading", root);
    loadingObject->SetActive(false);
    auto* loading = loadingObject->AddComponent<Loading>();
    loading->loader = loader;
    loading->generator = generator;
    loadingObject->SetActive(true);
}

void BuildMainScene() {
    GameObject::Create("Main");
    Log::Info("Main scene loaded");
}

}  // namespace

void RegisterGameScenes() {
    Scenes::Register(GameScenes::kStartupScene, BuildStartupScene);
    Scenes::Register(GameScenes::kMainScene, BuildMainScene);
}
