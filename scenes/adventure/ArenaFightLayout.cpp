// The arena part of the fight popup: both rating changes and the damage comparison.
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/adventure/AdventureScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/adventure/PopupFighting.h"
#include "screens/adventure/PopupFighting_Arena.h"

namespace {
// Makes a bar from two images on the same rect, the dark back first so that the coloured one is
// drawn over it. Only the coloured image is returned, since the back never changes. For y = 290
// both cover 290 to 334 in the parent.
Image* DamageBar(GameObject* parent, const std::string& name, float y, Color color) {
    UIFactory::CreateImage(name + "Back", parent, {0, y, 600, 44}, "", Color::Rgb8(20, 22, 30));
    Image* bar = UIFactory::CreateImage(name, parent, {0, y, 600, 44}, "bar_arena_damage", color);
    bar->fillMethod = FillMethod::Horizontal;
    // At zero the bar shows nothing but its back. With the horizontal fill, an amount of 0.5
    // covers 300 of the 600 units.
    bar->SetFillAmount(0.0f);
    return bar;
}
}  // namespace

// Builds the part as a child of the popup's object, with all rects counted from the part's own
// corner. The popup pointer must not be null, because the finished part is stored in it at the
// end.
PopupFighting_Arena* BuildArenaFightPart(GameObject* popupObject, PopupFighting* popup) {
    GameObject* part = UIFactory::CreateObject("Arena", popupObject, {60, 330, 600, 560});
    auto* arena = part->AddComponent<PopupFighting_Arena>();
    arena->combatSpeed = 1.5f;
    arena->combatTimeLimit = PopupFighting_Arena::DEFAULT_TIME_LIMIT;
    arena->sprite_arenaBG = "bg_arena";

    UIFactory::CreateLabel("RatingCaption", part, {0, 0, 600, 44}, "Rating", 28, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    UIFactory::CreateLabel("MyCaption", part, {0, 50, 290, 40}, "You", 26, TextAlign::MiddleCenter, MainStyle::kMuted);
    UIFactory::CreateLabel("OppCaption", part, {310, 50, 290, 40}, "Opponent", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    // The two ratings mirror each other: 0 to 290 for the player and 310 to 600 for the opponent,
    // with 20 between them.
    arena->text_myMMR = UIFactory::CreateLabel("MyMMR", part, {0, 95, 290, 70}, "", 48);
    arena->text_myMMR->bold = true;
    arena->text_oppMMR = UIFactory::CreateLabel("OppMMR", part, {310, 95, 290, 70}, "", 48);
    arena->text_oppMMR->bold = true;

    UIFactory::CreateLabel("DamageCaption", part, {0, 200, 600, 44}, "Damage dealt", 28, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    UIFactory::CreateLabel("MyDamageCaption", part, {0, 250, 300, 36}, "You", 24, TextAlign::MiddleLeft);
    // The bar starts 4 below its caption row, which ends at 286. The opponent's block repeats this
    // layout 110 lower, with captions at 360 and the bar at 400, so it ends at 444 within the
    // part's height of 560.
    arena->image_myDamage = DamageBar(part, "MyDamageBar", 290, Color::Rgb8(90, 170, 240));
    arena->text_myDamage =
        UIFactory::CreateLabel("MyDamage", part, {300, 250, 300, 36}, "", 26, TextAlign::MiddleRight);
    UIFactory::CreateLabel("OppDamageCaption", part, {0, 360, 300, 36}, "Opponent", 24, TextAlign::MiddleLeft);
    arena->image_oppDamage = DamageBar(part, "OppDamageBar", 400, Color::Rgb8(230, 100, 80));
    arena->text_oppDamage =
        UIFactory::CreateLabel("OppDamage", part, {300, 360, 300, 36}, "", 26, TextAlign::MiddleRight);
    // Damage figures can grow long, so both labels may shrink their text from 26 down to 14 to
    // stay inside the box of 300 by 36.
    for (Text* t : {arena->text_myDamage, arena->text_oppDamage}) {
        t->bestFit = true;
        t->minFontSize = 14;
    }
    // The popup needs this pointer to reach the part and switch it on, since the part is left
    // inactive. Its whole subtree stays out of drawing and hit testing until then.
    popup->arena = arena;
    part->SetActive(false);
    return arena;
}
