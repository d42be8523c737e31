/*
 * Passes button presses on to the editor behind root, each with the widget's own state value to
 * say which attribute, slot or skill is meant. The widgets change no hero data themselves. The
 * item and skill cells remember what was last drawn, and that decides what a click on them does.
 */
#include "tools/balancing/GE_Widgets.h"

#include <string>

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillType.h"
#include "model/items/Item.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hub/items/ItemDrawer.h"
#include "tools/balancing/GE_Inspectors.h"

void GE_Attribute::Init(IAttributeAdd* receiver) {
    root = receiver;
    // A repeated Init only swaps the receiver. Adding the listeners again would make one click
    // count twice, and the existing ones read root at the time of the press, so they already reach
    // the new receiver.
    if (bound_) return;
    bound_ = true;
    if (Button* b = btn_addx1.get()) b->onClick.AddListener([this] { AddX1(); });
    if (Button* b = btn_addx5.get()) b->onClick.AddListener([this] { AddX5(); });
    if (Button* b = btn_addx10.get()) b->onClick.AddListener([this] { AddX10(); });
}

void GE_Attribute::SetAttribute(int numb, int avail, bool bonuses) {
    // Each button needs as many free points as it adds: with 7 available, x1 and x5 can be pressed
    // and x10 cannot. AddX1, AddX5 and AddX10 do not check this themselves, so code calling them
    // directly must.
    if (Button* b = btn_addx1.get()) b->SetInteractable(avail > 0);
    if (Button* b = btn_addx5.get()) b->SetInteractable(avail > 4);
    if (Button* b = btn_addx10.get()) b->SetInteractable(avail > 9);
    if (Text* t = text_attribute.get())
        t->SetText(bonuses ? Str::Format("<#4FCCFFFF>{0}</color>", numb) : std::to_string(numb));
}

void GE_Attribute::AddX1() {
    if (!root) return;
    root->AddAttribute(state, 1);
    Log::Info("Add 1 " + GE_Name(state));
}

void GE_Attribute::AddX5() {
    if (root) root->AddAttribute(state, 5);
}

void GE_Attribute::AddX10() {
    if (root) root->AddAttribute(state, 10);
}

void GE_ItemIcon::DrawItem(const Item* value) {
    // Only the pointer is kept, and OnClick uses it later, so the item must stay alive until the
    // cell is drawn again with another item or null.
    item = value;
    GameObject* cell = image_border ? image_border->gameObject()->parent() : nullptr;
    if (!item) {
        ExtensionClass::SetActiveSelf(cell, false);
        return;
    }
    ExtensionClass::SetActiveSelf(cell, true);
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(item, *this);
}

void GE_ItemIcon::OnClick() {
    if (!item) {
        if (root) root->CreateItem(state);
        return;
    }
    if (auto* popup = UISystem::ShowPopup<GE_PopupItemInspect>()) popup->DrawItem(item);
}

void GE_ItemIcon::RemoveItem() {
    if (root) root->RemoveItem(state);
}

void GE_ItemIcon::IncreaseRarity() {
    // The last argument is a step relative to the current level, 1 up and -1 down, not a level to
    // set.
    if (root) root->ChangeItemLevel(state, 1);
}

void GE_ItemIcon::DecreaseRarity() {
    if (root) root->ChangeItemLevel(state, -1);
}

void GE_ItemIcon::RefreshRarity() {
    if (root) root->RefreshCurrentRarity(state);
}

void GE_SkillIcon::LoadSkill(const SkillData* skill, int level) {
    sd = skill;
    skillNumb = level;
    if (!sd) {
        if (Image* icon = image_skillIcon.get()) ExtensionClass::SetActiveSelf(icon->gameObject(), false);
        // The label reads 0 whatever level was passed. skillNumb still holds that level, but
        // OnClick stops at the null skill before using it.
        if (Text* t = text_skillLevel.get()) t->SetText("0");
        return;
    }
    if (Image* icon = image_skillIcon.get()) {
        ExtensionClass::SetActiveSelf(icon->gameObject(), true);
        icon->SetSprite(sd->IconUI());
    }
    if (Image* border = image_skillBorder.get())
        if (const SkillType* type = sd->GetSkillType()) border->SetSprite(type->BorderIconUI());
    if (Text* t = text_skillLevel.get()) t->SetText(std::to_string(skillNumb));
}

void GE_SkillIcon::OnClick() {
    if (!sd) return;
    if (auto* popup = UISystem::ShowPopup<GE_PopupSkillInspect>()) popup->LoadSkill(sd, skillNumb);
}

void GE_SkillIcon::ChangeNextSkill() {
    // The second argument is a direction, 1 for the next skill and -1 for the previous one.
    if (root) root->ChangeSkill(state, 1);
}

void GE_SkillIcon::ChangePreviousSkill() {
    if (root) root->ChangeSkill(state, -1);
}
