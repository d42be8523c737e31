/*
 * Supplies the UI parts that scenes share: the system templates, the canvas with its roots, the
 * dialog and loading popups, the pager and the pool of hover texts. A scene first calls
 * BuildScreenRoots, then hands the resulting roots to the builders that need a parent. Several
 * builders switch an object off before adding its component, so that the component wakes only
 * after its fields are set.
 */
#include "scenes/ui/UISceneParts.h"

#include "core/ui/HoverTextFactory.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Old.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UIInvoker.h"
#include "core/ui/UISystem.h"
#include "core/ui/VisualSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

const Color kDim = Color{0.0f, 0.0f, 0.0f, 0.6f};
const Color kWindow = Color::Rgb8(36, 40, 56);
const Color kConfirm = Color::Rgb8(60, 130, 80);
const Color kCancel = Color::Rgb8(130, 60, 60);

// The button must have a child named "Text", because the result of the search is used at once.
Text* LabelOf(Button* button) { return button->gameObject()->Find("Text")->GetComponent<Text>(); }

// A popup object filling the screen, with a dimmed backdrop that keeps clicks from
// reaching the screen below.
GameObject* PopupFrame(const std::string& name, GameObject* popupRoot) {
    GameObject* object = UIFactory::CreateObject(name, popupRoot);
    // Switched off before the caller adds the popup's component, so that component wakes when the
    // popup is first shown, with the fields the builder has filled by then.
    object->SetActive(false);
    UIFactory::CreateBackground("Backdrop", object, kDim);
    return object;
}

// Hands the caller the window's object and its two labels together. The pointers only refer to
// scene objects; the struct owns nothing.
struct Window {
    GameObject* object;
    Text* title;
    Text* content;
};

// Makes the part that both dialog variants share and leaves the buttons to the caller. The content
// ends at 740 and the window at 880, so buttons at y 770 with a height of 80 fit between them.
Window DialogWindow(const std::string& name, GameObject* parent) {
    GameObject* object = UIFactory::CreateObject(name, parent);
    UIFactory::CreateImage("Window", object, {90, 400, 540, 480}, "", kWindow);
    Text* title = UIFactory::CreateLabel("Title", object, {110, 420, 500, 60}, "", 34);
    title->bold = true;
    Text* content = UIFactory::CreateLabel("Content", object, {110, 490, 500, 250}, "", 28);
    // Long titles and messages (server errors, item names) shrink to stay in the window.
    title->bestFit = true;
    title->minFontSize = 20;
    content->bestFit = true;
    content->minFontSize = 16;
    return {object, title, content};
}

}  // namespace

// Nothing is created here; the returned function builds a new system under the given parent each
// time it is called.
Template UISystemTemplate() {
    return [](GameObject* parent) {
        GameObject* object = GameObject::Create("UISystem", parent);
        object->AddComponent<UISystem>();
        return object;
    };
}

Template VisualSystemTemplate() {
    return [](GameObject* parent) {
        GameObject* object = GameObject::Create("VisualSystem", parent);
        object->AddComponent<VisualSystem>();
        return object;
    };
}

// Popups are created after panels, so they lie over every panel on the same canvas. Keep this
// order, or an open popup would be covered by the screen it belongs to.
ScreenRoots BuildScreenRoots(const std::string& canvasName) {
    ScreenRoots roots;
    roots.canvas = UIFactory::CreateCanvas(canvasName);
    roots.panels = UIFactory::CreateObject("Panels", roots.canvas);
    roots.popups = UIFactory::CreateObject("Popups", roots.canvas);
    return roots;
}

UIInvoker* AddUIInvoker(const ScreenRoots& roots) {
    GameObject* object = GameObject::Create("UIInvoker", roots.canvas);
    // The object stays off until both roots are set, since adding the component to an active
    // object would wake it with empty roots.
    object->SetActive(false);
    auto* invoker = object->AddComponent<UIInvoker>();
    invoker->panelRoot = roots.panels;
    invoker->popupRoot = roots.popups;
    object->SetActive(true);
    return invoker;
}

// Builds two complete windows in the same place, one with a single button and one with two. They
// overlap fully, so only one may be shown at a time; the dialog gets both through its confirm and
// options fields.
PopupDialog* BuildPopupDialog(GameObject* popupRoot) {
    GameObject* object = PopupFrame("PopupDialog", popupRoot);
    auto* dialog = object->AddComponent<PopupDialog>();

    Window one = DialogWindow("Confirmation", object);
    auto* confirm = one.object->AddComponent<PopupDialog_Confirmation>();
    confirm->text_title = one.title;
    confirm->text_content = one.content;
    Button* ok = UIFactory::CreateButton("Confirm", one.object, {260, 770, 200, 80}, "Ok", "", kConfirm);
    confirm->text_confirmButton = LabelOf(ok);
    ok->onClick.AddListener([confirm] { confirm->OnClick_Confirm(); });

    Window two = DialogWindow("Options", object);
    auto* options = two.object->AddComponent<PopupDialog_Options>();
    options->text_title = two.title;
    options->text_content = two.content;
    Button* yes = UIFactory::CreateButton("Confirm", two.object, {130, 770, 210, 80}, "Ok", "", kConfirm);
    Button* no = UIFactory::CreateButton("Cancel", two.object, {380, 770, 210, 80}, "Cancel", "", kCancel);
    options->text_confirmButton = LabelOf(yes);
    options->text_cancelButton = LabelOf(no);
    yes->onClick.AddListener([options] { options->OnClick_Confirm(); });
    no->onClick.AddListener([options] { options->OnClick_Cancel(); });

    dialog->confirm = confirm;
    dialog->options = options;
    return dialog;
}

// Unlike BuildPopupDialog, this has one window with one header and content, and only the button
// groups differ. They overlap, so the dialog has to show either msgDialog or optDialog. Both OK
// buttons call OptDialog_OK, so that method is reached in both modes.
PopupDialog_Old* BuildPopupDialogOld(GameObject* popupRoot) {
    GameObject* object = PopupFrame("PopupDialog_Old", popupRoot);
    auto* dialog = object->AddComponent<PopupDialog_Old>();
    UIFactory::CreateImage("Window", object, {90, 400, 540, 480}, "", kWindow);
    dialog->header = UIFactory::CreateLabel("Header", object, {110, 420, 500, 60}, "", 34);
    dialog->content = UIFactory::CreateLabel("Content", object, {110, 490, 500, 250}, "", 28);
    dialog->header->bestFit = dialog->content->bestFit = true;
    dialog->header->minFontSize = 20;
    dialog->content->minFontSize = 16;

    GameObject* msg = UIFactory::CreateObject("Message", object);
    Button* ok = UIFactory::CreateButton("OK", msg, {260, 770, 200, 80}, "OK", "", kConfirm);
    dialog->msgDialog = msg;
    dialog->msgDialogBtnText = LabelOf(ok);
    ok->onClick.AddListener([dialog] { dialog->OptDialog_OK(); });

    GameObject* opt = UIFactory::CreateObject("Options", object);
    Button* yes = UIFactory::CreateButton("OK", opt, {130, 770, 210, 80}, "OK", "", kConfirm);
    Button* no = UIFactory::CreateButton("Cancel", opt, {380, 770, 210, 80}, "Cancel", "", kCancel);
    dialog->optDialog = opt;
    dialog->optDialogBtnTextOk = LabelOf(yes);
    dialog->optDialogBtnTextCancel = LabelOf(no);
    yes->onClick.AddListener([dialog] { dialog->OptDialog_OK(); });
    no->onClick.AddListener([dialog] { dialog->OptDialog_Cancel(); });
    return dialog;
}

// The label is aligned left, so the word keeps its starting point if characters are added behind
// it. BuildPopupLoadingOld repeats this layout for the other popup type; change both if they are
// to look the same.
PopupLoading* BuildPopupLoading(GameObject* popupRoot) {
    GameObject* object = PopupFrame("PopupLoading", popupRoot);
    auto* popup = object->AddComponent<PopupLoading>();
    popup->m_updateTime = 0.25f;
    popup->loadingText =
        UIFactory::CreateLabel("LoadingText", object, {160, 600, 400, 80}, "Loading", 36, TextAlign::MiddleLeft);
    return popup;
}

PopupLoading_Old* BuildPopupLoadingOld(GameObject* popupRoot) {
    GameObject* object = PopupFrame("PopupLoading_Old", popupRoot);
    auto* popup = object->AddComponent<PopupLoading_Old>();
    popup->m_updateTime = 0.25f;
    popup->loadingText =
        UIFactory::CreateLabel("LoadingText", object, {160, 600, 400, 80}, "Loading", 36, TextAlign::MiddleLeft);
    return popup;
}

// The rectangle's height sets the size of the square buttons, and the page label takes what is
// left between them. With 300 x 80 the next button starts at 220 and the label gets 300 - 160 =
// 140. The width has to be more than twice the height, or no room remains for the label.
NavigationPage* BuildNavigationPage(GameObject* parent, Rect rect, const std::string& name) {
    GameObject* object = UIFactory::CreateObject(name, parent, rect);
    object->SetActive(false);  // the control binds its buttons when it wakes
    float side = rect.height;
    auto* page = object->AddComponent<NavigationPage>();
    page->button_previous = UIFactory::CreateButton("Previous", object, {0, 0, side, side}, "<");
    page->button_next = UIFactory::CreateButton("Next", object, {rect.width - side, 0, side, side}, ">");
    page->text_page = UIFactory::CreateLabel("Page", object, {side, 0, rect.width - 2 * side, side}, "01/01");
    // Only now may the control wake, with both buttons and the label assigned.
    object->SetActive(true);
    return page;
}

// The pool's object is also the parent for its texts, and it holds the spawn point whose rectangle
// is the given area. It stays inactive until the spawn point, root, count and template are set, so
// the pool does not wake half configured.
HoverTextFactory* BuildHoverTextFactory(GameObject* parent, Rect spawnArea, int preload) {
    GameObject* object = UIFactory::CreateObject("HoverTexts", parent);
    object->SetActive(false);
    auto* pool = object->AddComponent<HoverTextFactory>();
    GameObject* spawn = UIFactory::CreateObject("SpawnPoint", object);
    spawn->GetComponent<RectTransform>()->SetRect(spawnArea.x, spawnArea.y, spawnArea.width, spawnArea.height);
    pool->spawnPos = spawn;
    pool->root = object;
    pool->preloadInstance = preload;
    // Makes one hover text for the pool. It captures nothing and uses only the parent it is given,
    // so the pool may keep it and call it long after this function has returned.
    pool->templateObject = [](GameObject* p) {
        GameObject* o = UIFactory::CreateObject("HoverText", p, {0, 0, 400, 60});
        auto* ui = o->AddComponent<HoverTextUI>();
        ui->group = o->AddComponent<CanvasGroup>();
        ui->text = o->AddComponent<Text>();
        ui->text->fontSize = 32;
        return o;
    };
    object->SetActive(true);
    return pool;
}
