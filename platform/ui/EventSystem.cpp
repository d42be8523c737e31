/*
 * Routes pointer, wheel and typing input to UI components through one shared state: the input
 * switch, the pressed handler, the selected field and a press counter. A press finds its handler
 * by Raycast and remembers it; the release casts again and clicks only if it meets the same
 * object. Typing skips the raycast and goes to the selected field, which Select changes.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/EngineHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIWalk.h"

namespace {

struct State {
    bool enabled = true;
    Ref<Component> pressed;  // the handler a press went down on
    Ref<InputField> selected;
    long long presses = 0;
};

State& S() {
    static State state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook clears hooked as well, so the first use after a reset registers it again.
        EngineHooks::AddResetHook([] {
            state = State{};
            hooked = false;
        });
    }
    return state;
}

bool CatchesRay(GameObject* o) {
    for (Component* c : o->components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            // A graphic with raycastTarget off does not end the search: another component on the
            // object may still catch the point.
            if (g->raycastTarget) return true;
        } else if (dynamic_cast<PointerHandler*>(c)) {
            return true;
        }
    }
    return false;
}

// Gives the first enabled handler in component order, also as a Component so that a Ref can hold
// it.
PointerHandler* HandlerOn(GameObject* o, Component** asComponent) {
    for (Component* c : o->components()) {
        if (auto* h = dynamic_cast<PointerHandler*>(c)) {
            if (!c->enabled()) continue;
            *asComponent = c;
            return h;
        }
    }
    return nullptr;
}

}  // namespace

bool EventSystem::IsEnabled() { return S().enabled; }

void EventSystem::SetEnabled(bool enabled) {
    State& s = S();
    s.enabled = enabled;
    if (!enabled) s.pressed.reset();
}

RaycastResult EventSystem::Raycast(Vector2 point) {
    // Layout must be current before the walk, or the point would be tested against old rects.
    LayoutGroup::RebuildAll();
    RaycastResult result;
    UIWalk::ForEach([&](const UIWalkState& st) {
        if (!st.blocksRaycasts) return;
        if (!st.rect.contains(point) || !st.clip.contains(point)) return;
        if (!CatchesRay(st.object)) return;
        result.target = st.object;  // later in draw order = on top
    });
    // Climbs from the hit object, so a label inside a button leads to the button. Interactability
    // is not tested here: a handler that is off still stops the climb, and the press does not fall
    // to one above it.
    for (GameObject* o = result.target; o; o = o->parent()) {
        Component* c = nullptr;
        if (PointerHandler* h = HandlerOn(o, &c)) {
            result.handler = h;
            result.handlerObject = o;
            break;
        }
    }
    return result;
}

bool EventSystem::PointerDown(Vector2 point) {
    State& s = S();
    // Dropped before any early return, so a failed press cannot leave an older one waiting for its
    // release.
    s.pressed.reset();
    if (!s.enabled) return false;
    RaycastResult hit = Raycast(point);
    // Pressing anywhere but the selected field ends its edit.
    if (InputField* sel = s.selected.get())
        if (hit.handlerObject != sel->gameObject()) Select(nullptr);
    if (!hit.handler || !hit.handler->IsInteractable()) return false;
    Component* c = nullptr;
    HandlerOn(hit.handlerObject, &c);
    s.pressed = c;
    ++s.presses;
    hit.handler->OnPointerDown(point);
    return true;
}

bool EventSystem::Scroll(Vector2 point, float dy) {
    if (!S().enabled) return false;
    ScrollRect* target = nullptr;
    UIWalk::ForEach([&](const UIWalkState& s) {
        // Only objects with a ScrollRect are candidates, so the items drawn over a view do not
        // hide it from the wheel. Of nested views the one walked last wins.
        if (s.rect.contains(point) && s.clip.contains(point))
            if (ScrollRect* sr = s.object->GetComponent<ScrollRect>()) target = sr;
    });
    if (!target) return false;
    target->ScrollBy(0, dy);
    return true;
}

long long EventSystem::PressCount() { return S().presses; }

bool EventSystem::PointerUp(Vector2 point) {
    State& s = S();
    Component* pressed = s.pressed.get();
    // Forgotten before the checks, so one press gives at most one click.
    s.pressed.reset();
    if (!s.enabled || !pressed) return false;
    // Cast anew, since the pointer or the layout may have moved since the press; releasing on
    // another object gives no click.
    RaycastResult hit = Raycast(point);
    if (!hit.handler || hit.handlerObject != pressed->gameObject()) return false;
    if (!hit.handler->IsInteractable()) return false;
    hit.handler->OnPointerClick(point);
    return true;
}

bool EventSystem::Click(Vector2 point) {
    if (!PointerDown(point)) return false;
    return PointerUp(point);
}

InputField* EventSystem::Selected() { return S().selected.get(); }

void EventSystem::Select(InputField* field) {
    State& s = S();
    InputField* previous = s.selected.get();
    if (previous == field) return;
    // Stored before onEndEdit runs, so a listener already sees the new selection, and a nested
    // Select(nullptr) does not end the same edit twice.
    s.selected = field;
    if (previous) previous->onEndEdit.Invoke(previous->text());
}

bool EventSystem::TypeText(const std::string& utf8) {
    State& s = S();
    InputField* f = s.selected.get();
    if (!s.enabled || !f || !f->IsInteractable()) return false;
    // The result is true even when the field's filter refuses every character.
    f->TypeCharacters(utf8);
    return true;
}

bool EventSystem::Backspace() {
    State& s = S();
    InputField* f = s.selected.get();
    if (!s.enabled || !f || !f->IsInteractable()) return false;
    f->Backspace();
    return true;
}

bool EventSystem::Submit() {
    State& s = S();
    if (!s.enabled || !s.selected) return false;
    Select(nullptr);
    return true;
}
