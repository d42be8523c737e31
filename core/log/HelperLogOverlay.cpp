/*
 * Builds the log overlay from code and wires it to the given log. The tap area's picker opens the
 * panel through ShowLog, and the Close button hides it the same way. The last step hands the root,
 * panel and text to the log, which has nothing to show or fill before that.
 */
#include "core/log/HelperLogOverlay.h"

#include "core/log/HelperLog.h"
#include "core/log/HelperLogPicker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDownArea.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UIFactory.h"

GameObject* HelperLogOverlay::Build(HelperLog* log) {
    if (!log) return nullptr;
    GameObject* root = UIFactory::CreateCanvas("HelperLogOverlay", SORTING_ORDER);
    DontDestroyOnLoad(root);

    GameObject* tapArea = UIFactory::CreateObject("LogTapArea", root, Rect{0, 0, 64, 64});
    // Added before the picker, whose Awake looks for this component on the same object and hooks
    // up no listener without it.
    tapArea->AddComponent<PointerDownArea>();
    auto* picker = tapArea->AddComponent<HelperLogPicker>();
    picker->doubleClickTime = 0.4f;
    picker->log = log;

    GameObject* panel = UIFactory::CreateObject("LogPanel", root);
    panel->SetActive(false);
    UIFactory::CreateBackground("Background", panel, Color::Rgb8(0, 0, 0, 220));
    GameObject* view = UIFactory::CreateObject("View", panel, Rect{16, 16, Canvas::kWidth - 32, Canvas::kHeight - 128});
    view->AddComponent<RectMask>();
    // Aligned to the bottom because the snapshot puts the newest line last; the mask cuts off what
    // reaches outside the view.
    Text* text = UIFactory::CreateLabel("LogText", view, Rect{0, 0, Canvas::kWidth - 32, Canvas::kHeight - 128}, "", 18,
                                        TextAlign::LowerLeft);
    Button* close =
        UIFactory::CreateButton("Close", panel, Rect{Canvas::kWidth / 2 - 100, Canvas::kHeight - 96, 200, 72}, "Close");
    // The listener can outlive the log, so it holds a Ref and checks it at each click.
    Ref<HelperLog> target = log;
    close->onClick.AddListener([target] {
        if (HelperLog* l = target.get()) l->ShowLog(false);
    });

    log->overlay = root;
    log->logPanel = panel;
    log->logText = text;
    return root;
}
