/*
 * Builds the quest popup: a strip with the waiting quests and the time to the next one, five quest
 * slots, and two buttons for taking quests and for adding more to the stack. Each slot holds its
 * layouts for empty, open, completed and claimed at once, and its component switches between them.
 * Claim clicks go to the slot, the other clicks to the popup. Numbers and captions created here
 * are placeholders for the components to replace.
 */
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/quests/PopupQuest.h"
#include "screens/hub/quests/PopupQuest_QuestUI.h"

namespace {

// A reward: its icon and the amount beside it.
Text* Reward(const std::string& name, GameObject* parent, float x, const std::string& icon) {
    // Icon, gap and amount take 36, 4 and 80, so a reward fills 120 units from x. With x at 14,
    // the Exp amount runs from 54 to 134, where the Gold icon begins.
    UIFactory::CreateImage(name + "Icon", parent, {x, 66, 36, 36}, icon);
    return UIFactory::CreateLabel(name, parent, {x + 40, 62, 80, 44}, "0", 24, TextAlign::MiddleLeft);
}

// Empty and Content are siblings of the same size, and only one of them is meant to show. Content
// is switched off at the end, so a slot that has not been given a quest reads as empty.
PopupQuest_QuestUI* BuildSlot(int index, GameObject* parent, float y) {
    GameObject* object = UIFactory::CreateObject("Quest" + std::to_string(index), parent, {40, y, 640, 150});
    UIFactory::CreateImage("Back", object, {0, 0, 640, 150}, "", MainStyle::kPanel);
    auto* slot = object->AddComponent<PopupQuest_QuestUI>();

    slot->object_empty = UIFactory::CreateObject("Empty", object, {0, 0, 640, 150});
    UIFactory::CreateLabel("Text", slot->object_empty, {20, 0, 600, 150}, "Empty slot", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);

    GameObject* content = UIFactory::CreateObject("Content", object, {0, 0, 640, 150});
    slot->object_questContent = content;
    UIFactory::CreateImage("Icon", content, {14, 14, 48, 48}, "icon_quest");
    // The name ends at 456, just before the state column at 460; a wider box would run under the
    // state captions or the Claim button.
    slot->text_questName = UIFactory::CreateLabel("Name", content, {72, 4, 384, 60}, "", 23, TextAlign::MiddleLeft);
    slot->text_expReward = Reward("Exp", content, 14, "icon_exp");
    slot->text_goldReward = Reward("Gold", content, 134, "icon_gold");
    slot->text_gemReward = Reward("Gem", content, 254, "icon_gem");
    slot->text_soulReward = Reward("Soul", content, 344, "icon_soul");

    // The three state objects share one rectangle at the right of the slot, so at most one may be
    // active or their captions and buttons overlap. Open is left on as the starting state, and the
    // other two are switched off below.
    slot->object_state_notCompleted = UIFactory::CreateObject("Open", content, {460, 0, 180, 150});
    UIFactory::CreateLabel("Caption", slot->object_state_notCompleted, {0, 20, 170, 40}, "In progress", 22,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    slot->text_completion =
        UIFactory::CreateLabel("Completion", slot->object_state_notCompleted, {0, 64, 170, 60}, "", 32);

    slot->object_state_completed = UIFactory::CreateObject("Completed", content, {460, 0, 180, 150});
    Button* claim = UIFactory::CreateButton("Claim", slot->object_state_completed, {10, 35, 155, 80}, "Claim", "",
                                            MainStyle::kAccent);
    // The click goes to this slot's own component, so a claim needs no slot number.
    claim->onClick.AddListener([slot] { slot->OnClaimed(); });

    slot->object_state_claimed = UIFactory::CreateObject("Claimed", content, {460, 0, 180, 150});
    UIFactory::CreateImage("Mark", slot->object_state_claimed, {61, 22, 48, 48}, "icon_quest_claimed");
    UIFactory::CreateLabel("Caption", slot->object_state_claimed, {0, 76, 170, 44}, "Claimed", 24,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    slot->object_state_completed->SetActive(false);
    slot->object_state_claimed->SetActive(false);
    content->SetActive(false);
    return slot;
}

}  // namespace

PopupQuest* BuildPopupQuest(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupQuest", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 60, 680, 1160}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupQuest>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 75, 440, 60}, "Quests", 40, TextAlign::MiddleLeft);
    title->bold = true;
    Button* close = UIFactory::CreateButton("Close", object, {540, 75, 140, 64}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });

    UIFactory::CreateImage("StackBack", object, {40, 150, 640, 90}, "", MainStyle::kPanel);
    UIFactory::CreateLabel("StackCaption", object, {60, 150, 170, 90}, "Waiting", 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    popup->text_questStack =
        UIFactory::CreateLabel("Stack", object, {230, 150, 110, 90}, "0/0", 32, TextAlign::MiddleLeft);
    UIFactory::CreateLabel("TimeCaption", object, {360, 150, 190, 90}, "Next quest in", 24, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    popup->text_questTimeCount =
        UIFactory::CreateLabel("TimeCount", object, {560, 150, 110, 90}, "0:00", 32, TextAlign::MiddleLeft);

    GameObject* slots = UIFactory::CreateObject("Slots", object);
    // The popup has a separate field for each slot, so this table of their addresses lets the loop
    // fill them in order. The loop's bound must match the number of entries.
    PopupQuest_QuestUI** views[] = {&popup->uiQuest_1, &popup->uiQuest_2, &popup->uiQuest_3, &popup->uiQuest_4,
                                    &popup->uiQuest_5};
    // Slots are 150 high with gaps of 12: they start at 255, 417, 579, 741 and 903. The last ends
    // at 1053, which leaves 27 before the buttons at 1080. Object names count from 1, so i = 0
    // fills uiQuest_1 with Quest1.
    for (int i = 0; i < 5; ++i) *views[i] = BuildSlot(i + 1, slots, 255.0f + 162.0f * static_cast<float>(i));

    Button* take = UIFactory::CreateButton("GetNewQuests", object, {40, 1080, 310, 110}, "", "", MainStyle::kAccent);
    // The popup keeps the whole button object besides its label, so it can hide the button as well
    // as reword it.
    popup->object_buttonQueueQuest = take->gameObject();
    popup->text_QueueNewQuest = MainStyle::LabelOf(take);
    popup->text_QueueNewQuest->fontSize = 28;
    take->onClick.AddListener([popup] { popup->GetNewQuest(); });

    Button* add = UIFactory::CreateButton("AddQuests", object, {370, 1080, 310, 110}, "", "", MainStyle::kButton);
    popup->object_buttonAddMoreQuest = add->gameObject();
    add->onClick.AddListener([popup] { popup->AddQuestsToStack(); });
    // The button's own label stays blank because the count and the gem cost are drawn over the
    // same area as separate labels. The count takes the upper half, 6 to 56, and the cost with its
    // icon the lower.
    MainStyle::LabelOf(add)->SetText("");
    // Parented to the button, not to the popup, so the count, the icon and the cost disappear with
    // object_buttonAddMoreQuest.
    popup->text_AddQuestCount =
        UIFactory::CreateLabel("Count", add->gameObject(), {10, 6, 290, 50}, "", 24, TextAlign::MiddleCenter);
    UIFactory::CreateImage("GemIcon", add->gameObject(), {105, 60, 40, 40}, "icon_gem");
    popup->text_gemAddQuestsCost =
        UIFactory::CreateLabel("Cost", add->gameObject(), {150, 56, 100, 48}, "", 28, TextAlign::MiddleLeft);
    return popup;
}
