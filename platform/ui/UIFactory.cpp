/*
 * Builds ready-made UI objects by adding components to fresh game objects and filling in their
 * fields. Most builders go through CreateObject, which adds a RectTransform, so the later
 * GetComponent calls for it are used without a null check. Composite controls put their texts,
 * marks or content on child objects and link those they need to the control on the parent.
 * CreateCanvas and CreateObject return the object, the others the main component.
 */
#include "platform/ui/UIFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

// The object has no parent, so its default full-stretch rect takes the whole canvas size.
GameObject* UIFactory::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
    return o;
}

// Leaves the rect at its defaults, anchors 0 to 1 and sizeDelta 0, so the object fills its parent.
GameObject* UIFactory::CreateObject(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>();
    return o;
}

// SetRect measures from the parent's top-left corner, so the box does not follow the parent's
// size.
GameObject* UIFactory::CreateObject(const std::string& name, GameObject* parent, Rect rect) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>()->SetRect(rect.x, rect.y, rect.width, rect.height);
    return o;
}

Image* UIFactory::CreateImage(const std::string& name, GameObject* parent, Rect rect, const std::string& sprite,
                              Color color) {
    Image* img = CreateObject(name, parent, rect)->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

// Takes no rect: the image fills the parent and follows its size.
Image* UIFactory::CreateBackground(const std::string& name, GameObject* parent, Color color,
                                   const std::string& sprite) {
    Image* img = CreateObject(name, parent)->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* UIFactory::CreateLabel(const std::string& name, GameObject* parent, Rect rect, const std::string& text,
                             int fontSize, TextAlign align, Color color) {
    Text* t = CreateObject(name, parent, rect)->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = color;
    return t;
}

Button* UIFactory::CreateButton(const std::string& name, GameObject* parent, Rect rect, const std::string& label,
                                const std::string& sprite, Color color) {
    GameObject* o = CreateObject(name, parent, rect);
    Image* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    Button* b = o->AddComponent<Button>();
    // The label fills the button and keeps Text's default centred alignment.
    GameObject* t = CreateObject("Text", o);
    Text* text = t->AddComponent<Text>();
    text->SetText(label);
    text->fontSize = 28;
    return b;
}

Toggle* UIFactory::CreateToggle(const std::string& name, GameObject* parent, Rect rect, bool isOn) {
    GameObject* o = CreateObject(name, parent, rect);
    o->AddComponent<Image>()->color = Color::Rgb8(60, 60, 70);
    Toggle* tg = o->AddComponent<Toggle>();
    GameObject* mark = CreateObject("Checkmark", o);
    // Insets of 20% a side leave the middle 60%: a box 50 wide gets margins of 10 and a mark 30
    // wide.
    mark->GetComponent<RectTransform>()->Stretch(rect.width * 0.2f, rect.height * 0.2f, rect.width * 0.2f,
                                                 rect.height * 0.2f);
    mark->AddComponent<Image>()->color = Color::Rgb8(120, 220, 120);
    tg->graphic = mark;
    // Comes after graphic is linked, because Apply then shows or hides the mark even when isOn
    // equals the initial false; no listener is called.
    tg->SetIsOnWithoutNotify(isOn);
    return tg;
}

InputField* UIFactory::CreateInputField(const std::string& name, GameObject* parent, Rect rect,
                                        const std::string& placeholder) {
    GameObject* o = CreateObject(name, parent, rect);
    o->AddComponent<Image>()->color = Color::Rgb8(240, 240, 240);
    // A text longer than the field (a long secret's stars) stays inside it.
    o->AddComponent<RectMask>();
    InputField* f = o->AddComponent<InputField>();
    GameObject* ph = CreateObject("Placeholder", o);
    // Both texts use the same 12-unit side margins and left alignment, so placeholder and typed
    // text start at the same spot.
    ph->GetComponent<RectTransform>()->Stretch(12, 0, 12, 0);
    Text* phText = ph->AddComponent<Text>();
    phText->SetText(placeholder);
    phText->color = Color::Rgb8(140, 140, 140);
    phText->alignment = TextAlign::MiddleLeft;
    GameObject* t = CreateObject("Text", o);
    t->GetComponent<RectTransform>()->Stretch(12, 0, 12, 0);
    Text* text = t->AddComponent<Text>();
    text->color = Color::Rgb8(20, 20, 20);
    text->alignment = TextAlign::MiddleLeft;
    // Keeps the input from wrapping; the RectMask clips what runs past the edge.
    text->wrap = false;
    f->textComponent = text;
    f->placeholder = ph;
    return f;
}

ScrollRect* UIFactory::CreateScrollView(const std::string& name, GameObject* parent, Rect rect) {
    GameObject* o = CreateObject(name, parent, rect);
    ScrollRect* sr = o->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", o);
    RectTransform* crt = content->AddComponent<RectTransform>();
    crt->anchorMin = {0, 0};
    // Spans the viewport's width with both anchors on its top edge, so the height comes from
    // sizeDelta.y alone.
    crt->anchorMax = {1, 0};
    // With pivot y at 0, a growing height moves only the bottom edge, and anchoredPosition.y is
    // directly the scroll offset ScrollRect works with: 0 at the top, negative further down.
    crt->pivot = {0.5f, 0};
    crt->sizeDelta = {0, 0};
    LayoutGroup* lg = content->AddComponent<LayoutGroup>();
    lg->kind = LayoutKind::Column;
    // The height starts at 0 and the layout sets it from the children, which is what gives
    // ScrollRect an overhang to scroll.
    lg->fitContent = true;
    sr->content = crt;
    return sr;
}
