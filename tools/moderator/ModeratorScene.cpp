/*
 * Builds the moderator tool's screen in code and connects it to the editor component. Buttons call
 * the editor, which reads its range, name and secret from the input fields placed here. Nothing is
 * pushed back to the screen: a log view polls the editor's counters and scan state every frame and
 * draws the log lines it has collected. The view is created ahead of the game data load and the
 * editor, so that their messages reach the panel.
 */
#include "tools/moderator/ModeratorScene.h"

#include <deque>
#include <mutex>
#include <string>

#include "core/utils/UtilsCenter.h"
#include "model/data/GameDataTables.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameUtilities.h"
#include "tools/moderator/GM_Editor.h"
#include "tools/moderator/GM_HeroInspect.h"

namespace {

const Color kBackground = Color::Rgb8(24, 28, 40);
const Color kPanel = Color::Rgb8(12, 14, 22);
const Color kMuted = Color::Rgb8(170, 180, 205);

// Shows the newest platform log lines, coloured by level. It listens from its creation
// on, so the scene's own start-up lines show too. Lines may be logged from any thread;
// they are taken under a lock and drawn in Update.
class ModeratorLogView : public Component {
public:
    // When a 19th line arrives, the oldest is dropped from the front.
    static constexpr std::size_t kLines = 18;
    Ref<Text> label;
    Ref<Text> status;
    Ref<GM_Editor> editor;
    // The two scan buttons: greyed while a scan runs, the one that started it saying so.
    Ref<Button> scanId;
    Ref<Button> scanName;
    bool nameScan = false;  // the running (or last) scan came from "Scan name"

    ModeratorLogView() {
        // The listener touches only the queue and the flag, never the labels, because it may run
        // off the scene's thread. The platform keeps the captured `this`, so the destructor has to
        // unregister it.
        listener_ = Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
            std::lock_guard<std::mutex> lock(mutex_);
            const char* colour = level == LogLevel::Error     ? "#FF7070"
                                 : level == LogLevel::Warning ? "#FFD060"
                                                              : "#E0E6F0";
            // Hero names come from players: no markup of theirs is drawn.
            lines_.push_back(std::string("<color=") + colour + ">" + EscapeRichText(message) + "</color>");
            while (lines_.size() > kLines) lines_.pop_front();
            changed_ = true;
        });
    }
    ~ModeratorLogView() override { Log::RemoveListener(listener_); }
    void Update() override {
        // Without an editor or a status label this part is skipped, but collected log lines are
        // still drawn below.
        if (GM_Editor* e = editor.get(); e && status.get()) {
            status->SetText("Flagged: " + std::to_string(e->cheatUser) +
                            "   Banned: " + std::to_string(e->bannedUser()) + (e->Busy() ? "   Working..." : ""));
            const bool scanning = e->Scanning();
            // Both buttons are greyed by any scan, but only one caption changes. During a name
            // scan this one still reads "Scan user ids" while the other reads "Scanning...".
            ShowScan(scanId.get(), scanning, scanning && !nameScan ? "Scanning user ids..." : "Scan user ids");
            ShowScan(scanName.get(), scanning, scanning && nameScan ? "Scanning..." : "Scan name");
        }
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag stays set while there is no label, so lines logged before one is assigned are
        // drawn on the first update that has it.
        if (!changed_ || !label.get()) return;
        std::string text;
        for (const auto& line : lines_) text += (text.empty() ? "" : "\n") + line;
        label->SetText(text);
        changed_ = false;
    }

private:
    // Called for both buttons on every update, and returns at once for a button that is not
    // assigned yet.
    static void ShowScan(Button* button, bool scanning, const std::string& caption) {
        if (!button) return;
        button->SetInteractable(!scanning);
        Text* text = button->gameObject()->GetComponentInChildren<Text>();
        // The caption is written only when it differs, which spares the label a new text on every
        // frame.
        if (text && text->text() != caption) text->SetText(caption);
    }

    int listener_ = -1;
    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool changed_ = false;
};

Text* Caption(GameObject* canvas, const std::string& name, Rect rect, const std::string& text) {
    return UIFactory::CreateLabel(name, canvas, rect, text, 24, TextAlign::MiddleLeft, kMuted);
}

InputField* Input(GameObject* canvas, const std::string& name, Rect rect, const std::string& placeholder,
                  InputContentType type) {
    InputField* field = UIFactory::CreateInputField(name, canvas, rect, placeholder);
    field->contentType = type;
    return field;
}

// The order of creation matters: utilities, log view, game data, editor, then the controls that
// point at the editor. Moving the view later would lose the messages logged before it.
void BuildModeratorScene() {
    GameObject* canvas = UIFactory::CreateCanvas("ModeratorCanvas", 0);
    UIFactory::CreateBackground("Background", canvas, kBackground);
    Text* title = UIFactory::CreateLabel("Title", canvas, {40, 24, 640, 70}, "Moderator tool", 44);
    title->bold = true;

    // The game's utilities start with a warning of their own that is no moderator's concern.
    UtilsCenter::Instance();
    // The log panel first, so the editor's start-up lines already show.
    UIFactory::CreateImage("LogPanel", canvas, {20, 700, 680, 560}, "", kPanel);
    Text* log = UIFactory::CreateLabel("Log", canvas, {36, 712, 648, 536}, "", 20, TextAlign::UpperLeft);
    Text* status = UIFactory::CreateLabel("Status", canvas, {40, 640, 640, 50}, "", 26, TextAlign::MiddleLeft, kMuted);
    GameObject* logObject = GameObject::Create("LogView", canvas);
    // Listening starts inside this call, as the view's constructor registers it. Whatever was
    // logged earlier does not show in the panel.
    auto* view = logObject->AddComponent<ModeratorLogView>();
    view->label = log;
    view->status = status;

    // Static data for the hero validation; a failure shows in the log panel.
    std::string why;
    // A failed load does not stop the build, so the panel is there to show the error.
    if (!GameDataTables::Load(&why)) Log::Error("The game data do not load: " + why);

    GameObject* editorObject = GameObject::Create("GM_Editor", canvas);
    auto* editor = editorObject->AddComponent<GM_Editor>();
    GameObject::Create("GM_HeroInspect", canvas)->AddComponent<GM_HeroInspect>();
    view->editor = editor;

    Caption(canvas, "FromCaption", {40, 110, 300, 36}, "First user id");
    Caption(canvas, "ToCaption", {380, 110, 300, 36}, "Last user id");
    editor->text_from = Input(canvas, "From", {40, 150, 300, 80}, "from", InputContentType::IntegerNumber);
    editor->text_to = Input(canvas, "To", {380, 150, 300, 80}, "to", InputContentType::IntegerNumber);

    Caption(canvas, "SecretCaption", {40, 250, 440, 36}, "Moderator secret");
    editor->text_secret = Input(canvas, "Secret", {40, 290, 420, 80}, "secret", InputContentType::Password);
    Button* check = UIFactory::CreateButton("CheckSecret", canvas, {480, 290, 200, 80}, "Check secret");
    // The click handlers keep plain pointers to the editor and the view, so both must live as long
    // as the buttons; all of them are created under the same canvas.
    check->onClick.AddListener([editor] { editor->CheckSecret(); });

    Button* scanId = UIFactory::CreateButton("ScanID", canvas, {40, 390, 640, 90}, "Scan user ids");
    scanId->onClick.AddListener([editor, view] {
        // ScanID may refuse, so the state before and after the call tells whether this click
        // started the scan. If a name scan is already running, `idle` is false and `nameScan`
        // stays true, so the captions keep naming the right scan. The buttons are greyed only at
        // the view's next update, so such a click can still arrive.
        const bool idle = !editor->Scanning();
        editor->ScanID();
        if (idle && editor->Scanning()) view->nameScan = false;
    });

    Caption(canvas, "NameCaption", {40, 500, 420, 36}, "Hero name");
    editor->text_name = Input(canvas, "Name", {40, 540, 420, 80}, "name", InputContentType::Standard);
    Button* scanName = UIFactory::CreateButton("ScanName", canvas, {480, 540, 200, 80}, "Scan name");
    scanName->onClick.AddListener([editor, view] {
        const bool idle = !editor->Scanning();
        editor->ScanName();
        // The same test as for the id scan: a refused click must not relabel the scan that is
        // running.
        if (idle && editor->Scanning()) view->nameScan = true;
    });
    // Assigned once both buttons exist; until then the view leaves their captions and state alone.
    view->scanId = scanId;
    view->scanName = scanName;

    // `serverUrl` is not set in this scene, so the answer is the environment's address, and empty
    // when there is none.
    const std::string url = editor->BaseUrl();
    Log::Info(url.empty() ? "No moderator address: set KESTRIVON_MODERATOR_URL" : "Moderator API: " + url);
}

}  // namespace

// Only registers the builder; the scene itself is made when it is loaded. The tool's utilities are
// registered first because the builder starts UtilsCenter.
void RegisterModeratorScene() {
    RegisterToolUtilities();
    Scenes::Register(0, BuildModeratorScene);
}
