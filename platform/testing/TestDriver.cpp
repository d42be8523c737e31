/*
 * Drives the game's UI as a player would and reads back what it shows. A widget is named by path
 * or label text, which Resolve turns into an object; the input methods then send a press, text,
 * scroll or back key through EventSystem or BackKey. Questions about place and look are answered
 * by walking the drawn objects with UIWalk, after a layout rebuild where a rectangle is needed.
 * Input methods return false on failure and leave the reason in one shared string, read through
 * LastError. Only Advance and Frame step the engine here, so what needs a new frame shows after
 * one of them.
 */
#include "platform/testing/TestDriver.h"

#include "platform/Engine.h"
#include "platform/EngineHooks.h"
#include "platform/input/BackKey.h"
#include "platform/render/FieldFocus.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWalk.h"

namespace {

std::string& LastErrorText() {
    static std::string text;
    static bool hooked = false;
    // The reset hook empties the text and clears the flag, so the first use after an engine reset
    // registers the hook again.
    if (!hooked) {
        hooked = true;
        EngineHooks::AddResetHook([] {
            text.clear();
            hooked = false;
        });
    }
    return text;
}

// Returns false so that a caller can store the reason and leave in one statement.
bool Fail(std::string why) {
    LastErrorText() = std::move(why);
    return false;
}

// Works in both directions: a press meant for a button may hit its label, and one meant for a
// label may hit the button around it.
bool IsRelated(const GameObject* a, const GameObject* b) { return a->IsChildOf(b) || b->IsChildOf(a); }

PointerHandler* HandlerOf(const GameObject* o) {
    for (Component* c : o->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->enabled()) return h;
    return nullptr;
}

// The widget's visible rect (its frame clipped by the masks above it) and its place in
// draw order.
Rect VisibleRect(const GameObject* widget, int* drawIndex) {
    // If the walk never reaches the widget, this rect is returned as it is and *drawIndex keeps
    // the caller's value.
    Rect found{};
    int index = 0;
    UIWalk::ForEach([&](const UIWalkState& s) {
        if (s.object == widget) {
            found = UIWalk::Intersect(s.rect, s.clip);
            *drawIndex = index;
        }
        ++index;
    });
    return found;
}

// The walk state of a shown object (false when it is not drawn).
bool StateOf(const GameObject* object, UIWalkState* out) {
    bool found = false;
    UIWalk::ForEach([&](const UIWalkState& s) {
        if (s.object == object) {
            *out = s;
            found = true;
        }
    });
    return found;
}

// Counts objects as VisibleRect does, so the two indexes can be compared; -1 means not drawn.
int DrawIndex(const GameObject* object) {
    int index = 0, found = -1;
    UIWalk::ForEach([&](const UIWalkState& s) {
        if (s.object == object) found = index;
        ++index;
    });
    return found;
}

}  // namespace

void TestDriver::Advance(float seconds, float step) { Engine::Advance(seconds, step); }
void TestDriver::Frame(float step) { Engine::Step(step); }

GameObject* TestDriver::Find(const std::string& path) { return GameObject::FindPath(path); }

GameObject* TestDriver::FindByText(const std::string& text) {
    GameObject* found = nullptr;
    UIWalk::ForEach([&](const UIWalkState& s) {
        // The walk has no early exit here, so this test keeps the first match in draw order when
        // several labels show the same text.
        if (found) return;
        for (Text* t : s.object->GetComponents<Text>())
            if (t->enabled() && t->plainText() == text) {
                found = s.object;
                return;
            }
    });
    return found;
}

// A path wins over a label: the text is looked for only when no object has that path.
GameObject* TestDriver::Resolve(const std::string& pathOrText) {
    if (GameObject* o = Find(pathOrText)) return o;
    return FindByText(pathOrText);
}

bool TestDriver::Click(const std::string& pathOrText) {
    GameObject* widget = Resolve(pathOrText);
    if (!widget) return Fail("no widget \"" + pathOrText + "\"");
    return Click(widget);
}

// Checks first and presses last, so that a failure can say why. The tests before the press change
// no game state apart from the layout, and an error from an earlier call is cleared at the start.
bool TestDriver::Click(GameObject* widget) {
    LastErrorText().clear();
    if (!widget) return Fail("no widget");
    if (!EventSystem::IsEnabled()) return Fail("input is off");
    if (!widget->activeInHierarchy()) return Fail(widget->name() + " is hidden");
    // Frames may be out of date after a change since the last rebuild, and the press point is
    // taken from them.
    LayoutGroup::RebuildAll();
    int widgetIndex = -1;
    Rect r = VisibleRect(widget, &widgetIndex);
    if (r.empty()) return Fail(widget->name() + " has no visible area");
    // The centre of the visible part, not of the whole frame: a button 100 wide with only its left
    // 40 unmasked is pressed 20 from its left edge.
    Vector2 at = r.center();
    RaycastResult hit = EventSystem::Raycast(at);
    if (!hit.target) return Fail(widget->name() + " takes no input");
    // With the widget at draw index 5, a hit at index 3 lies beneath it, so the widget let the
    // press through; a hit at index 8 lies on top and covers it.
    if (!IsRelated(hit.target, widget)) {
        // Something drawn under it took the press: the widget itself takes none.
        if (DrawIndex(hit.target) < widgetIndex) return Fail(widget->name() + " takes no input");
        return Fail(widget->name() + " is covered by " + hit.target->name());
    }
    if (!hit.handler) return Fail(widget->name() + " takes no input");
    if (!hit.handler->IsInteractable()) return Fail(hit.handlerObject->name() + " is not interactable");
    if (!EventSystem::Click(at)) return Fail(widget->name() + " did not take the click");
    return true;
}

bool TestDriver::Tap() { return Tap(Canvas::ScreenRect().center()); }

// Unlike Click, aims at a point and not at a widget, so whatever takes the press there counts as
// success.
bool TestDriver::Tap(Vector2 point) {
    LastErrorText().clear();
    if (!EventSystem::IsEnabled()) return Fail("input is off");
    if (!EventSystem::Click(point)) return Fail("nothing took the tap");
    return true;
}

bool TestDriver::Type(const std::string& pathOrText, const std::string& text) {
    GameObject* widget = Resolve(pathOrText);
    if (!widget) return Fail("no widget \"" + pathOrText + "\"");
    // Looking upwards lets the script name a field by the label inside it.
    InputField* field = widget->GetComponentInParent<InputField>();
    if (!field) return Fail(widget->name() + " is not an input field");
    // Click has already stored the reason, so it is not overwritten here.
    if (!Click(widget)) return false;
    // TypeText is not told which field to fill, so the focus has to be on this one before anything
    // is erased or typed.
    if (EventSystem::Selected() != field) return Fail(widget->name() + " did not take the focus");
    // As a player who clears the field and types the new text.
    while (!field->text().empty()) field->Backspace();
    EventSystem::TypeText(text);
    EventSystem::Submit();
    return true;
}

bool TestDriver::Scroll(const std::string& pathOrText, float dy) {
    LastErrorText().clear();
    GameObject* widget = Resolve(pathOrText);
    if (!widget) return Fail("no widget \"" + pathOrText + "\"");
    if (!EventSystem::IsEnabled()) return Fail("input is off");
    if (!widget->activeInHierarchy()) return Fail(widget->name() + " is hidden");
    LayoutGroup::RebuildAll();
    int index = 0;
    Rect r = VisibleRect(widget, &index);
    if (r.empty()) return Fail(widget->name() + " has no visible area");
    // Nothing here checks what covers the widget; the point alone decides which scroll view moves.
    if (!EventSystem::Scroll(r.center(), dy)) return Fail("no scroll view at " + widget->name());
    return true;
}

bool TestDriver::Back() {
    LastErrorText().clear();
    if (!EventSystem::IsEnabled()) return Fail("input is off");
    if (!BackKey::Press()) return Fail("nothing listens to the back key");
    return true;
}

// Looks at the active flags only; a widget that is masked or covered still counts.
bool TestDriver::IsShown(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    return o && o->activeInHierarchy();
}

// A field's own content comes before any child label. An empty result can also mean that nothing
// was found.
std::string TestDriver::TextOf(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    if (!o) return "";
    if (Text* t = o->GetComponent<Text>()) return t->plainText();
    if (InputField* f = o->GetComponent<InputField>()) return f->text();
    if (Text* t = o->GetComponentInChildren<Text>(true)) return t->plainText();
    return "";
}

// 0 stands for a missing widget or image as well as for an empty fill.
float TestDriver::FillOf(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    Image* img = o ? o->GetComponent<Image>() : nullptr;
    return img ? img->fillAmount() : 0.0f;
}

bool TestDriver::IsInteractable(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    if (!o || !o->activeInHierarchy()) return false;
    // The nearest object with an enabled handler decides, so a label inside a button answers for
    // the button. Covering widgets and switched-off input are not considered, so Click may still
    // fail after a true.
    for (const GameObject* p = o; p; p = p->parent())
        if (PointerHandler* h = HandlerOf(p)) return h->IsInteractable();
    return false;
}

// Reports the look recorded by the walk, not whether input is taken; a widget that is not drawn
// gives false.
bool TestDriver::LooksDisabled(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    UIWalkState s;
    return o && StateOf(o, &s) && s.disabledLook;
}

// The full frame, not cut by masks as in VisibleRect; an empty Rect when the widget is not drawn.
Rect TestDriver::RectOf(const std::string& pathOrText) {
    GameObject* o = Resolve(pathOrText);
    UIWalkState s;
    LayoutGroup::RebuildAll();
    return o && StateOf(o, &s) ? s.rect : Rect{};
}

namespace {
Text* LabelOf(GameObject* o) {
    if (!o) return nullptr;
    if (Text* t = o->GetComponent<Text>()) return t;
    return o->GetComponentInChildren<Text>(false);
}
}  // namespace

Rect TestDriver::TextBoxOf(const std::string& pathOrText) {
    Text* t = LabelOf(Resolve(pathOrText));
    UIWalkState s;
    LayoutGroup::RebuildAll();
    // The state is asked for the label's own object, which may be a child of the named widget, so
    // the text is measured in the label's frame.
    if (!t || !t->enabled() || !StateOf(t->gameObject(), &s)) return {};
    return TextLayout::Extent(*t, s.rect);
}

// The size after fitting the text to the label's frame, or 0 when no enabled label is drawn.
int TestDriver::FontSizeOf(const std::string& pathOrText) {
    Text* t = LabelOf(Resolve(pathOrText));
    UIWalkState s;
    LayoutGroup::RebuildAll();
    if (!t || !t->enabled() || !StateOf(t->gameObject(), &s)) return 0;
    return TextLayout::FittedSize(*t, {s.rect.width, s.rect.height});
}

namespace {
// The field's label and where it is drawn, when the field has the focus.
const Text* FocusedLabel(const std::string& field, UIWalkState* s) {
    GameObject* o = TestDriver::Resolve(field);
    InputField* f = o ? o->GetComponentInParent<InputField>() : nullptr;
    LayoutGroup::RebuildAll();
    // Null covers a missing field, one without focus and one without a text component. s is filled
    // only when a label is returned, so callers must test the result before using it.
    if (!f || f != FieldFocus::Focused() || !f->textComponent) return nullptr;
    const Text* label = f->textComponent.get();
    return StateOf(label->gameObject(), s) ? label : nullptr;
}
}  // namespace

Rect TestDriver::CaretOf(const std::string& field) {
    UIWalkState s;
    const Text* label = FocusedLabel(field, &s);
    return label ? FieldFocus::Caret(*label, s.rect, TextLayout::DrawScale()) : Rect{};
}

// Inferred from the focus and a drawn label; no pixels are looked at.
bool TestDriver::ShowsFocusFrame(const std::string& field) {
    UIWalkState s;
    return FocusedLabel(field, &s) != nullptr;
}

// Texts come in draw order, with duplicates kept and empty ones left out.
std::vector<std::string> TestDriver::VisibleTexts() {
    std::vector<std::string> out;
    UIWalk::ForEach([&](const UIWalkState& s) {
        for (Text* t : s.object->GetComponents<Text>()) {
            if (!t->enabled()) continue;
            std::string plain = t->plainText();
            if (!plain.empty()) out.push_back(std::move(plain));
        }
    });
    return out;
}

// A reference to the shared string: the next input call changes it, so copy it to keep it.
const std::string& TestDriver::LastError() { return LastErrorText(); }
