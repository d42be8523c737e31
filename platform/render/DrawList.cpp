/*
 * Flattens the visible UI into a list of DrawItems that can be compared with another frame's list.
 * Capture rebuilds the layouts, walks the objects and turns each enabled image or label into an
 * item, with the focused field's frame and caret added as plain filled rects. Items from the
 * previous capture are overwritten in place. Every branch therefore has to set every field,
 * because a leftover value would make equal frames compare as different.
 */
#include "platform/render/DrawList.h"

#include "platform/render/FieldFocus.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UIRoles.h"
#include "platform/ui/UIWalk.h"

namespace {

// Copies what both kinds take from the walk. The rect is the object's own; SetFill replaces it
// afterwards but keeps the clip, so frame and caret are masked like their object.
void SetCommon(DrawItem& item, DrawItem::Kind kind, const UIWalkState& s, Color color) {
    item.kind = kind;
    item.rect = s.rect;
    item.clip = s.clip;
    item.scale = s.scale;
    item.alpha = s.alpha;
    item.disabledLook = s.disabledLook;
    item.color = color;
}

// A plain filled rect (the focus frame's edges, the caret).
void SetFill(DrawItem& item, const UIWalkState& s, Rect rect, Color color) {
    SetCommon(item, DrawItem::Kind::Image, s, color);
    item.rect = rect;
    item.sprite.clear();
    item.fillMethod = FillMethod::None;
    item.fillOrigin = 0;
    item.fillAmount = 1.0f;
    item.preserveAspect = item.grey = false;
    item.text.clear();
    item.fontSize = item.minFontSize = 0;
    item.bestFit = item.bold = false;
    item.wrap = true;
    item.alignment = TextAlign::MiddleCenter;
}

// The same alignment row, at the right: how a focused field shows a text longer than it.
TextAlign RightOf(TextAlign a) { return static_cast<TextAlign>(static_cast<int>(a) / 3 * 3 + 2); }

}  // namespace

void DrawList::Capture() {
    // Must come before the walk, which reads the rects that the layouts set.
    LayoutGroup::RebuildAll();
    size_t used = 0;
    // Items are overwritten in place: their strings keep their buffers from frame to frame.
    auto next = [&]() -> DrawItem& {
        // Growing the vector can move its items, so a reference from next() is valid only until
        // next() is called again.
        if (used == items_.size()) items_.emplace_back();
        return items_[used++];
    };
    InputField* focused = FieldFocus::Focused();
    const Text* caretOf = focused ? focused->textComponent.get() : nullptr;
    const float scale = TextLayout::DrawScale();
    UIWalk::ForEach([&](const UIWalkState& s) {
        // A fully transparent or fully masked object adds nothing, not even a focus frame or
        // caret.
        if (s.alpha <= 0.0f || s.clip.empty()) return;
        s.object->ForEachComponent([&](Component* comp) {
            if (!comp->enabled()) return;
            const UIRoles& roles = UIRolesOf(comp);
            // The frame takes the field's place among its object's components, so it is drawn over
            // those that come before it.
            if (comp == focused) {
                for (const Rect& edge : FieldFocus::Frame(s.rect)) SetFill(next(), s, edge, FieldFocus::kFrame);
            } else if (roles.image) {
                auto* img = static_cast<Image*>(comp);
                DrawItem& item = next();
                SetCommon(item, DrawItem::Kind::Image, s, img->color);
                item.sprite = img->sprite;
                item.fillMethod = img->fillMethod;
                item.fillOrigin = img->fillOrigin;
                item.fillAmount = img->fillAmount();
                item.preserveAspect = img->preserveAspect;
                item.grey = img->grey;
                item.text.clear();
                item.fontSize = item.minFontSize = 0;
                item.bestFit = item.bold = false;
                item.wrap = true;
                item.alignment = TextAlign::MiddleCenter;
            } else if (roles.text) {
                auto* txt = static_cast<Text*>(comp);
                const bool caret = txt == caretOf;
                // An empty label gives no text item, but in the focused field it still shows where
                // typing starts.
                if (txt->text().empty()) {
                    if (caret) SetFill(next(), s, FieldFocus::Caret(*txt, s.rect, scale), txt->color);
                    return;
                }
                DrawItem& item = next();
                SetCommon(item, DrawItem::Kind::Text, s, txt->color);
                item.sprite.clear();
                item.fillMethod = FillMethod::None;
                item.fillOrigin = 0;
                item.fillAmount = 1.0f;
                item.preserveAspect = item.grey = false;
                item.text = txt->text();
                item.fontSize = txt->fontSize;
                item.minFontSize = txt->minFontSize;
                item.bestFit = txt->bestFit;
                item.bold = txt->bold;
                item.wrap = txt->wrap;
                item.alignment = txt->alignment;
                if (caret) {
                    // The alignment has to be set before the caret's next() call, which may
                    // invalidate item.
                    if (FieldFocus::Overflows(*txt, s.rect, scale)) item.alignment = RightOf(txt->alignment);
                    SetFill(next(), s, FieldFocus::Caret(*txt, s.rect, scale), txt->color);
                }
            }
        });
    });
    // Drops the items left from a longer previous frame, which would otherwise still be drawn.
    items_.resize(used);
}
