/*
 * Builds the achievement list popup and the popup that shows one achievement in detail. The list
 * has a fixed set of cells and a page navigation, so a longer list is shown by refilling the same
 * cells. Texts and icons are created blank, and the components receive pointers to them to fill in
 * later. A press on a list cell goes to the cell's component, while the claim itself is wired in
 * the detail popup.
 */
#include <string>

#include "core/ui/NavigationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/BagScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/hub/achievements/PopupAchievement.h"
#include "screens/hub/achievements/PopupAchievementInfo.h"
#include "screens/hub/achievements/PopupAchievement_AchievementUI.h"

namespace {

// Rows that fit above the navigation. The sixth starts at 205 + 146 * 5 = 935 and ends at 1071; a
// seventh would end at 1217 and cover the navigation at 1100.
constexpr int kCells = 6;

// The index goes into the object name and nowhere else; the cell doesn't store it. The parent
// passes y, and x and the size are the same for every row.
PopupAchievement_AchievementUI* BuildCell(int index, GameObject* parent, float y) {
    Button* button = UIFactory::CreateButton("Achievement" + std::to_string(index), parent, {40, y, 640, 136}, "", "",
                                             MainStyle::kPanel);
    GameObject* object = button->gameObject();
    auto* cell = object->AddComponent<PopupAchievement_AchievementUI>();
    cell->image_icon = UIFactory::CreateImage("Icon", object, {16, 14, 108, 108});
    cell->image_icon->preserveAspect = true;
    cell->text_achievementName =
        UIFactory::CreateLabel("Name", object, {140, 14, 320, 54}, "", 27, TextAlign::MiddleLeft);
    cell->text_achievementName->bold = true;
    cell->text_achievementProgress =
        UIFactory::CreateLabel("Progress", object, {140, 70, 300, 50}, "", 26, TextAlign::MiddleLeft);
    // A mark that the entry can be claimed; pressing it opens the detail like the cell.
    Button* claim = UIFactory::CreateButton("Claim", object, {470, 33, 150, 70}, "Claim", "", MainStyle::kAccent);
    cell->button_claim = claim->gameObject();
    // Off until the entry's state is known, so a blank cell shows no claim mark.
    cell->button_claim->SetActive(false);
    // The mark lies on top of the cell's button, so it gets its own listener with the same
    // handler. A press there has the same result as one beside it.
    claim->onClick.AddListener([cell] { cell->OnClick(); });
    button->onClick.AddListener([cell] { cell->OnClick(); });
    return cell;
}

}  // namespace

// The cells are stored from top to bottom, so achievementUIs[0] is the object "Achievement1" at y
// 205. Code that maps a page's entries to cells depends on this order.
PopupAchievement* BuildPopupAchievement(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupAchievement", popupRoot);
    UIFactory::CreateImage("Window", object, {20, 60, 680, 1160}, "", MainStyle::kScreen);
    auto* popup = object->AddComponent<PopupAchievement>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 75, 440, 60}, "Achievements", 40, TextAlign::MiddleLeft);
    title->bold = true;
    Button* close = UIFactory::CreateButton("Close", object, {540, 75, 140, 64}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });
    popup->text_completed = UIFactory::CreateLabel("Completed", object, {40, 145, 640, 50}, "", 28,
                                                   TextAlign::MiddleLeft, MainStyle::kMuted);
    GameObject* cells = UIFactory::CreateObject("Cells", object);
    for (int i = 0; i < kCells; ++i)
        popup->achievementUIs.push_back(BuildCell(i + 1, cells, 205.0f + 146.0f * static_cast<float>(i)));
    // The component keeps the returned navigation, which it needs to change pages. Its bottom edge
    // at 1190 stays inside the window, which ends at 1220.
    popup->navigation = BuildNavigationPage(object, {185, 1100, 350, 90});
    return popup;
}

// The reward caption and gem icon are fixed, while the name, content, progress and gem amount
// start blank. The popup has to be given an achievement before it has anything to show.
PopupAchievementInfo* BuildPopupAchievementInfo(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupAchievementInfo", popupRoot);
    UIFactory::CreateImage("Window", object, {70, 290, 580, 700}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupAchievementInfo>();
    popup->image_achievementIcon = UIFactory::CreateImage("Icon", object, {296, 315, 128, 128});
    popup->image_achievementIcon->preserveAspect = true;
    popup->text_achievementName = UIFactory::CreateLabel("Name", object, {90, 455, 540, 60}, "", 36);
    popup->text_achievementName->bold = true;
    popup->text_achievementContent = UIFactory::CreateLabel("Content", object, {100, 520, 520, 130}, "", 28,
                                                            TextAlign::MiddleCenter, MainStyle::kMuted);
    UIFactory::CreateLabel("RewardCaption", object, {150, 660, 200, 56}, "Reward", 28, TextAlign::MiddleRight);
    UIFactory::CreateImage("GemIcon", object, {365, 664, 48, 48}, "icon_gem");
    popup->text_gem = UIFactory::CreateLabel("Gem", object, {420, 660, 150, 56}, "", 30, TextAlign::MiddleLeft);
    popup->text_achievementProgress = UIFactory::CreateLabel("Progress", object, {90, 725, 540, 60}, "", 30);
    Button* claim = UIFactory::CreateButton("Claim", object, {110, 870, 240, 90}, "Claim", "", MainStyle::kAccent);
    // Kept as an object so the whole button can be hidden. Unlike the mark in the list it starts
    // active, so the popup has to hide it when there is nothing to claim.
    popup->obj_buttonClaim = claim->gameObject();
    claim->onClick.AddListener([popup] { popup->OnClaim(); });
    Button* close =
        UIFactory::CreateButton("Close", object, {370, 870, 240, 90}, "Close", "", Color::Rgb8(130, 60, 60));
    close->onClick.AddListener([popup] { popup->Close(); });
    return popup;
}
