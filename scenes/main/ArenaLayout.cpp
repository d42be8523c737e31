/*
 * Builds the arena screen: a frame with backdrop, title, three pages in the same place, a row of
 * tab headers and a back button. BuildPanelArena is the entry point and calls one builder per
 * page; the leaderboard and battle builders in turn use BuildRow and BuildCard for their repeated
 * parts. A page, row or card builder creates the objects, adds the component that runs them,
 * stores pointers to the labels and images in its fields and returns it for the caller to keep.
 * Clicks are forwarded to component methods through captured pointers.
 */
#include <string>

#include "core/ui/NavigationPage.h"
#include "online/arena/PanelArena.h"
#include "online/arena/PanelArena_Info.h"
#include "online/arena/PanelArena_Leaderboard.h"
#include "online/arena/PanelArena_MMRBattle.h"
#include "online/arena/PanelArena_MMRBattle_Unit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/ArenaScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/ui/UISceneParts.h"

namespace {
// Rows step by 118 units inside a 590-high box, so the fifth starts at 472 and, being 110 high,
// ends at 582. A sixth would start at 590, outside the box, so a higher count also needs new rects
// in BuildLeaderboardPage.
constexpr int kLeaderboardRows = 5;
// The cards use the same 118 step: the fifth spans 472 to 580, just above the Refresh button at
// 600.
constexpr int kOpponentCards = 5;
const Color kGold = Color::Rgb8(240, 200, 80);
const Color kRow = Color::Rgb8(30, 34, 50);

Text* Label(const std::string& name, GameObject* parent, Rect rect, const std::string& text, int size,
            TextAlign align = TextAlign::MiddleCenter, Color color = Color::White()) {
    Text* t = UIFactory::CreateLabel(name, parent, rect, text, size, align, color);
    t->bestFit = true;  // names from other players can be long
    t->minFontSize = 14;
    return t;
}

PanelArena_Info* BuildInfoPage(GameObject* pages) {
    // The three pages use this same rect inside Pages, so they lie on top of one another and their
    // child rects count from the same origin.
    GameObject* page = UIFactory::CreateObject("Info", pages, {0, 0, 720, 900});
    auto* info = page->AddComponent<PanelArena_Info>();
    UIFactory::CreateImage("Card", page, {40, 0, 640, 200}, "", MainStyle::kPanel);
    info->image_heroIcon = UIFactory::CreateImage("Icon", page, {60, 20, 160, 160});
    info->image_heroIcon->preserveAspect = true;
    info->text_heroName = Label("Name", page, {240, 40, 420, 60}, "", 40, TextAlign::MiddleLeft);
    info->text_heroName->bold = true;
    info->text_heroLevel = Label("Level", page, {240, 110, 420, 44}, "", 28, TextAlign::MiddleLeft, MainStyle::kMuted);

    UIFactory::CreateImage("StandingCard", page, {40, 220, 640, 170}, "", MainStyle::kPanel);
    UIFactory::CreateImage("RankIcon", page, {70, 240, 50, 50}, "icon_arena_rank");
    Label("RankCaption", page, {130, 240, 210, 50}, "Rank", 28, TextAlign::MiddleLeft, MainStyle::kMuted);
    info->text_rank = Label("Rank", page, {70, 300, 270, 70}, "", 52, TextAlign::MiddleLeft, kGold);
    info->text_rank->bold = true;
    UIFactory::CreateImage("MMRIcon", page, {380, 240, 50, 50}, "icon_arena_mmr");
    Label("MMRCaption", page, {440, 240, 220, 50}, "Rating", 28, TextAlign::MiddleLeft, MainStyle::kMuted);
    info->text_mmr = Label("MMR", page, {380, 300, 280, 70}, "", 52, TextAlign::MiddleLeft);
    info->text_mmr->bold = true;

    UIFactory::CreateImage("StatsCard", page, {40, 410, 640, 230}, "", MainStyle::kPanel);
    // Made through UIFactory and not Label, so size fitting is not switched on here and the block
    // asks for size 32.
    info->text_battleStats =
        UIFactory::CreateLabel("BattleStats", page, {70, 425, 580, 200}, "", 32, TextAlign::UpperLeft);
    Button* ranking = UIFactory::CreateButton("StatsRank", page, {160, 680, 400, 90}, "Stats Ranking");
    ranking->onClick.AddListener([info] { info->OpenStatsRank(); });
    // Keeps the button's object, since SetActive works on the object and hides picture, caption
    // and click area together.
    info->object_statsRank = ranking->gameObject();
    return info;
}

// Serves both the list rows and the user's own row; the back colour tells them apart. The row
// comes back active, so the caller hides it.
PanelArena_Leaderboard_Unit* BuildRow(const std::string& name, GameObject* parent, Rect rect, Color back) {
    Button* button = UIFactory::CreateButton(name, parent, rect, "", "", back);
    GameObject* row = button->gameObject();
    auto* unit = row->AddComponent<PanelArena_Leaderboard_Unit>();
    // The medal and the rank label share one rect. The medal is made first, to lie behind the
    // number, and starts hidden so that a plain row shows the number alone.
    unit->object_extraObj = UIFactory::CreateImage("Medal", row, {10, 15, 80, 80}, "lb_medal")->gameObject();
    unit->object_extraObj->SetActive(false);
    unit->text_rank = Label("Rank", row, {10, 15, 80, 80}, "", 36);
    unit->text_rank->bold = true;
    unit->image_heroIcon = UIFactory::CreateImage("Icon", row, {100, 15, 80, 80});
    unit->image_heroIcon->preserveAspect = true;
    unit->text_heroName = Label("Name", row, {195, 10, 290, 50}, "", 30, TextAlign::MiddleLeft);
    unit->text_heroLevel = Label("Level", row, {195, 60, 290, 40}, "", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    unit->text_mmr = Label("MMR", row, {490, 15, 140, 80}, "", 34, TextAlign::MiddleRight, kGold);
    button->onClick.AddListener([unit] { unit->OnClick(); });
    return unit;
}

PanelArena_Leaderboard* BuildLeaderboardPage(GameObject* pages) {
    GameObject* page = UIFactory::CreateObject("Leaderboard", pages, {0, 0, 720, 900});
    auto* board = page->AddComponent<PanelArena_Leaderboard>();
    Label("RankHeader", page, {50, 0, 80, 40}, "#", 24, TextAlign::MiddleCenter, MainStyle::kMuted);
    Label("NameHeader", page, {235, 0, 290, 40}, "Player", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    Label("MMRHeader", page, {530, 0, 140, 40}, "Rating", 24, TextAlign::MiddleRight, MainStyle::kMuted);
    GameObject* rows = UIFactory::CreateObject("Rows", page, {40, 45, 640, 590});
    for (int i = 0; i < kLeaderboardRows; ++i) {
        // The index sets both name and place: i = 2 gives "Row3" at y = 236.
        PanelArena_Leaderboard_Unit* unit =
            BuildRow("Row" + std::to_string(i + 1), rows, {0, 118.0f * static_cast<float>(i), 640, 110}, kRow);
        unit->gameObject()->SetActive(false);
        // Pushed from top to bottom, so the index in lbUnitUIs is also the position on the page.
        board->lbUnitUIs.push_back(unit);
    }
    board->navigation = BuildNavigationPage(page, {210, 640, 300, 70});
    Label("UserCaption", page, {40, 720, 640, 40}, "Your place", 24, TextAlign::MiddleLeft, MainStyle::kMuted);
    // The user's row is kept out of lbUnitUIs, so a loop over the list does not touch it. It sits
    // below the page buttons, from 765 to 875 of the 900-high page.
    board->userUI = BuildRow("User", page, {40, 765, 640, 110}, Color::Rgb8(30, 70, 90));
    board->userUI->gameObject()->SetActive(false);
    return board;
}

// The whole card is a button that selects, with the Unlock and Fight buttons nested inside it. The
// right-hand parts follow one another without overlap: state icon 400 to 440, Unlock 446 to 526,
// Fight 532 to 632 of a 640-wide card.
PanelArena_MMRBattle_Unit* BuildCard(const std::string& name, GameObject* parent, Rect rect) {
    Button* button = UIFactory::CreateButton(name, parent, rect, "", "", kRow);
    GameObject* card = button->gameObject();
    auto* unit = card->AddComponent<PanelArena_MMRBattle_Unit>();
    // The frame takes its size from rect, so it follows the card if that is resized. It is created
    // before the other parts so that it lies behind them.
    unit->object_highlight =
        UIFactory::CreateImage("Highlight", card, {0, 0, rect.width, rect.height}, "frame_arena_selected", kGold)
            ->gameObject();
    unit->object_highlight->SetActive(false);
    unit->image_heroIcon = UIFactory::CreateImage("Icon", card, {12, 14, 80, 80});
    unit->image_heroIcon->preserveAspect = true;
    unit->text_heroName = Label("Name", card, {104, 8, 290, 46}, "", 30, TextAlign::MiddleLeft);
    Label("LevelCaption", card, {104, 58, 40, 40}, "Lv.", 22, TextAlign::MiddleLeft, MainStyle::kMuted);
    unit->text_heroLevel = Label("Level", card, {144, 58, 60, 40}, "", 24, TextAlign::MiddleLeft);
    unit->text_heroMMR = Label("MMR", card, {206, 58, 100, 40}, "", 24, TextAlign::MiddleLeft, kGold);
    unit->text_heroMMRDiff = Label("MMRDiff", card, {306, 58, 90, 40}, "", 24, TextAlign::MiddleLeft);
    // The closed and open lock icons share one rect, so one of them has to be hidden at a time. A
    // new card starts with the closed one showing.
    unit->object_infoLock =
        UIFactory::CreateImage("InfoLock", card, {400, 34, 40, 40}, "icon_arena_locked")->gameObject();
    unit->object_infoUnlock =
        UIFactory::CreateImage("InfoUnlock", card, {400, 34, 40, 40}, "icon_arena_unlocked")->gameObject();
    unit->object_infoUnlock->SetActive(false);
    Button* unlock = UIFactory::CreateButton("Unlock", card, {446, 14, 80, 80}, "?");
    unlock->onClick.AddListener([unit] { unit->Unlock(); });
    unit->object_ButtonUnlock = unlock->gameObject();
    unit->object_ButtonUnlock->SetActive(false);
    unit->button_battle = UIFactory::CreateButton("Fight", card, {532, 14, 100, 80}, "Fight", "", MainStyle::kAccent);
    unit->button_battle->onClick.AddListener([unit] { unit->Battle(); });
    // The cover spans 104 to 394, over the name and the line below it, and leaves the hero icon
    // and the Fight button free. It is created after those labels so that it draws over them.
    unit->object_clear = UIFactory::CreateObject("Clear", card, {104, 8, 290, 92});
    UIFactory::CreateImage("Back", unit->object_clear, {0, 0, 290, 92}, "", MainStyle::kDim);
    Label("Text", unit->object_clear, {0, 0, 290, 92}, "BEATEN", 36, TextAlign::MiddleCenter, kGold);
    unit->object_clear->SetActive(false);
    button->onClick.AddListener([unit] { unit->OnSelect(); });
    return unit;
}

PanelArena_MMRBattle* BuildBattlePage(GameObject* pages) {
    GameObject* page = UIFactory::CreateObject("Battle", pages, {0, 0, 720, 900});
    auto* battle = page->AddComponent<PanelArena_MMRBattle>();
    GameObject* cards = UIFactory::CreateObject("Cards", page, {40, 0, 640, 590});
    for (int i = 0; i < kOpponentCards; ++i) {
        PanelArena_MMRBattle_Unit* unit =
            BuildCard("Card" + std::to_string(i + 1), cards, {0, 118.0f * static_cast<float>(i), 640, 108});
        // Hidden because the card has no opponent yet; its labels are still empty.
        unit->gameObject()->SetActive(false);
        battle->units.push_back(unit);
    }
    battle->button_refresh = UIFactory::CreateButton("Refresh", page, {460, 600, 220, 76}, "Refresh");
    battle->button_refresh->onClick.AddListener([battle] { battle->FindMMROpponents(); });

    GameObject* box = UIFactory::CreateObject("Stats", page, {40, 690, 640, 200});
    UIFactory::CreateImage("Back", box, {0, 0, 640, 200}, "", MainStyle::kPanel);
    // The Locked and Unlocked objects fill the same box with different text, so they must not both
    // be active. The box starts on Locked, the same starting state as the lock icon on the cards.
    auto* info = box->AddComponent<PanelArena_MMRBattle_ExternalInfo>();
    info->object_lock = UIFactory::CreateObject("Locked", box, {0, 0, 640, 200});
    info->text_hint = UIFactory::CreateLabel("Hint", info->object_lock, {20, 20, 600, 160}, "", 28);
    info->object_unlock = UIFactory::CreateObject("Unlocked", box, {0, 0, 640, 200});
    info->text_stats =
        UIFactory::CreateLabel("Text", info->object_unlock, {30, 15, 580, 170}, "", 28, TextAlign::UpperLeft);
    info->object_unlock->SetActive(false);
    battle->externalInfo = info;
    return battle;
}
}  // namespace

PanelArena* BuildPanelArena(GameObject* panelRoot) {
    GameObject* object = MainStyle::ScreenFrame("PanelArena", panelRoot);
    UIFactory::CreateImage("Backdrop", object, {0, 0, 720, 1280}, "bg_arena_panel");
    auto* panel = object->AddComponent<PanelArena>();
    Text* title = UIFactory::CreateLabel("Title", object, {40, 25, 640, 75}, "Arena", 48);
    title->bold = true;
    GameObject* pages = UIFactory::CreateObject("Pages", object, {0, 210, 720, 900});
    // The order of these three calls fixes the tab numbers: 0 is info, 1 leaderboard, 2 battle.
    // The names array below and the index given to OpenTab rely on the same order, so a new page
    // must go at the same place in both.
    panel->tabs.push_back(BuildInfoPage(pages));
    panel->tabs.push_back(BuildLeaderboardPage(pages));
    panel->tabs.push_back(BuildBattlePage(pages));
    panel->tabSelectOn = "tab_arena_on";
    panel->tabSelectOff = "tab_arena_off";
    GameObject* headers = UIFactory::CreateObject("Tabs", object, {40, 110, 640, 80});
    const char* names[] = {"Info", "Leaderboard", "Battle"};
    for (int i = 0; i < 3; ++i) {
        // Headers are 210 wide with a step of 215, so the third spans 430 to 640 and ends exactly
        // at the edge of the 640-wide strip. All start with the picture also stored in
        // tabSelectOff.
        Button* tab = UIFactory::CreateButton(std::string(names[i]) + "Tab", headers,
                                              {215.0f * static_cast<float>(i), 0, 210, 80}, names[i], "tab_arena_off",
                                              Color::White());
        // The index is captured by value, so each header keeps its own number after the loop has
        // moved on.
        tab->onClick.AddListener([panel, i] { panel->OpenTab(i); });
        // Images are collected in tab order, so that tabSelects lines up with tabs by index.
        if (Image* image = tab->gameObject()->GetComponent<Image>()) panel->tabSelects.push_back(image);
    }
    // Index 0 is the info page, the first one pushed into tabs.
    panel->defaultIndex = 0;
    Button* back = UIFactory::CreateButton("Back", object, {40, 1150, 200, 90}, "Back");
    back->onClick.AddListener([panel] { panel->OnClick_Back(); });
    return panel;
}
