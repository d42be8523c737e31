/*
 * Builds the start-up and main scenes in code and registers both builders by scene index. The
 * start-up builder fills a data loader and a system generator with templates, then hands both to
 * Loading together with a callback that fades a black overlay. The main builder creates the shared
 * screen roots, fills them with screens and popups, and adds the invoker at the end. Utilities are
 * registered before either builder, so their hooks are in place when a scene is built.
 */
#include "scenes/GameScenes.h"

#include "core/data/DataLoader.h"
#include "core/systems/Loading.h"
#include "core/systems/SystemGenerator.h"
#include "legacy/model/LegacyDataTables.h"
#include "model/data/GameDataTables.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameUtilities.h"
#include "scenes/SystemTemplates.h"
#include "scenes/main/MainScreens.h"
#include "scenes/ui/UISceneParts.h"

namespace {

void BuildStartupScene() {
    GameObject* root = GameObject::Create("Startup");
    auto* loader = GameObject::Create("DataLoader", root)->AddComponent<DataLoader>();
    loader->datas = GameDataTables::Templates();
    // The legacy tables are appended, so they follow the game tables in the loader's list.
    for (Template& table : LegacyDataTables::Templates()) loader->datas.push_back(std::move(table));
    auto* generator = GameObject::Create("SystemGenerator", root)->AddComponent<SystemGenerator>();
    generator->systemObjects = SystemTemplates();

    // Loading starts its routine when it first becomes active, so it is wired
    // on an inactive object and then switched on.
    GameObject* canvas = UIFactory::CreateCanvas("StartupCanvas", 100);
    UIFactory::CreateBackground("Background", canvas, Color::Rgb8(18, 22, 38));
    UIFactory::CreateLabel("Title", canvas, {60, 480, 600, 120}, "KESTRIVON", 72);
    UIFactory::CreateLabel("Subtitle", canvas, {60, 600, 600, 60}, "Loading...", 32, TextAlign::MiddleCenter,
                           Color::Rgb8(180, 190, 220));
    // Created after the background and both labels, so as the last sibling it is drawn over them.
    // It starts opaque and hides them until the callback lowers its alpha.
    Image* blackScreen = UIFactory::CreateBackground("BlackScreen", canvas, Color::Black());

    GameObject* loadingObject = GameObject::Create("Loading", root);
    loadingObject->SetActive(false);
    auto* loading = loadingObject->AddComponent<Loading>();
    loading->loader = loader;
    loading->generator = generator;
    // The callback is stored in Loading, which sits under a different root than the image. It
    // therefore holds a Ref and looks the image up on every call, doing nothing when get() returns
    // null.
    Ref<Image> overlay(blackScreen);
    loading->blackScreen = [overlay](float alpha) {
        if (Image* image = overlay.get()) {
            // The object follows the alpha both ways: 0.3 keeps it active, 0 switches it off, and
            // a later positive value switches it on again.
            image->color.a = alpha;
            // A clear overlay must not swallow clicks.
            image->gameObject()->SetActive(alpha > 0.0f);
        }
    };
    loadingObject->SetActive(true);
}

void BuildMainScene() {
    ScreenRoots roots = BuildScreenRoots();
    BuildMainScreens(roots);
    BuildPopupDialog(roots.popups);
    BuildPopupDialogOld(roots.popups);
    BuildPopupLoading(roots.popups);
    BuildPopupLoadingOld(roots.popups);
    // Last: the invoker initialises every screen built above.
    AddUIInvoker(roots);
    Log::Info("Main scene loaded");
}

}  // namespace

void RegisterGameScenes() {
    RegisterGameUtilities();
    Scenes::Register(GameScenes::kStartupScene, BuildStartupScene);
    Scenes::Register(GameScenes::kMainScene, BuildMainScene);
}
