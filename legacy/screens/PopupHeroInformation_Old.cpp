/*
 * Builds the hero sheet's five text blocks from one CombatUnit that is filled in two steps.
 * BuildText resets unit, loads the hero's class and level, writes the class, bonus and attribute
 * texts, and only then adds the worn items for the offensive and defensive texts. The bonus and
 * attribute texts take the items' part straight from HeroInventory through Property. The methods
 * for the single labels clear and refill one shared builder, so each must set its label before the
 * next one runs. Show and ToggleMode both rebuild the whole sheet.
 */
#include "legacy/screens/PopupHeroInformation_Old.h"

#include "legacy/screens/OldPanelOpening.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemPropertyEnum.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"

namespace {
// A hero without an inventory reads as having no bonus, so the texts still come out whole.
int Property(const HeroInventory* inventory, uint16_t property) {
    return inventory ? static_cast<int>(inventory->GetPropertyValue(property)) : 0;
}
}  // namespace

void PopupHeroInformation_Old::Show() {
    Popup::Show();
    bonusMode = true;
    BuildText();
    OldPanelOpening::LogScreen("Hero Information");
}

void PopupHeroInformation_Old::ToggleMode() {
    bonusMode = !bonusMode;
    BuildText();
}

void PopupHeroInformation_Old::BuildText() {
    UserManager* user = UserManager::Current();
    HeroStats* stats = user ? user->Stats() : nullptr;
    // unit is kept between showings, so it is emptied before the hero and the items are put in
    // again.
    unit.ResetAll();
    if (!stats || !stats->GetHeroData()) {
        // The labels keep their last text in this case, while unit is left reset.
        Log::Warning("Classic hero information: no hero with a class is loaded");
        return;
    }
    const HeroInventory* inventory = user->Inventory();
    unit.Load(*stats->GetHeroData(), stats->HeroLevel());
    BuildClass(stats->GetHeroData()->Name(), unit.Level());
    BuildBonus(inventory);
    // The attributes are read before the items join the sheet, so they show the
    // hero's own value and the items' part apart.
    BuildBasicStat(unit, inventory);
    // The offensive and defensive texts have to come after this call, or their bonus figures would
    // lack the worn items. With no inventory they are built from the hero alone.
    if (inventory) unit.AddInventory(*inventory);
    BuildOffensiveStat(unit);
    BuildDefensiveStat(unit);
}

void PopupHeroInformation_Old::BuildClass(const std::string& className, int heroLevel) {
    builder.clear();
    builder += className + " Lvl " + std::to_string(heroLevel);
    SetLabel(heroClassText, builder);
}

// A stored 125 is shown as 12.5 %. Magic find is printed undivided with a "p" after it, so 125
// there reads "125 p".
void PopupHeroInformation_Old::BuildBonus(const HeroInventory* inventory) {
    namespace P = ItemPropertyEnum;
    builder.clear();
    // Thousandths shown as a percent.
    builder += Str::Format("Bonus EXP: <color=#FFDE00>{0}</color> %\n",
                           static_cast<float>(Property(inventory, P::BONUS_EXP_PERCENT)) / 10.0f);
    builder += Str::Format("Bonus Gold: <color=#FFDE00>{0}</color> %\n",
                           static_cast<float>(Property(inventory, P::BONUS_GOLD_PERCENT)) / 10.0f);
    builder +=
        Str::Format("Magic Find: <color=#FFDE00>{0}</color> p", Property(inventory, P::BONUS_MAGIC_FIND_PERCENT));
    SetLabel(heroBonusText, builder);
}

// hero must not have the items added yet. With a strength of 20 and an item bonus of 5 the line
// reads "20 +5"; a sheet that already held the items could count the 5 in both numbers.
void PopupHeroInformation_Old::BuildBasicStat(const CombatUnit& hero, const HeroInventory* inventory) {
    namespace P = ItemPropertyEnum;
    builder.clear();
    builder += Str::Format("Strength :{0} <color=#9AEF3F>+{1}</color>\n", hero.Strength(),
                           Property(inventory, P::ATTRIBUTE_STRENGTH));
    builder += Str::Format("Agility :{0} <color=#9AEF3F>+{1}</color>\n", hero.Agility(),
                           Property(inventory, P::ATTRIBUTE_AGILITY));
    builder += Str::Format("Vitality :{0} <color=#9AEF3F>+{1}</color>\n", hero.Vitality(),
                           Property(inventory, P::ATTRIBUTE_VITALITY));
    builder += Str::Format("Dexterity :{0} <color=#9AEF3F>+{1}</color>\n", hero.Dexterity(),
                           Property(inventory, P::ATTRIBUTE_DEXTERITY));
    builder += Str::Format("Intelligent :{0} <color=#9AEF3F>+{1}</color>", hero.Intelligent(),
                           Property(inventory, P::ATTRIBUTE_INTELLIGENT));
    SetLabel(heroBasicStatText, builder);
}

// Base and bonus damage stay separate ranges: a base of 10 to 15 with a bonus of 2 to 4 reads "10
// - 15 +(2-4)", and the two are not summed.
void PopupHeroInformation_Old::BuildOffensiveStat(const CombatUnit& hero) {
    builder.clear();
    builder += Str::Format("PATK :{0} - {1} <color=#9AEF3F>+({2}-{3})</color>\n", hero.BaseMinPhysicalDamage(),
                           hero.BaseMaxPhysicalDamage(), hero.BonusMinPhysicalDamage(), hero.BonusMaxPhysicalDamage());
    builder += Str::Format("MATK :{0} - {1} <color=#9AEF3F>+({2}-{3})</color>\n", hero.BaseMinMagicalDamage(),
                           hero.BaseMaxMagicalDamage(), hero.BonusMinMagicalDamage(), hero.BonusMaxMagicalDamage());
    builder +=
        Str::Format("Atk Speed :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseAttackSpeed(), hero.BonusAttackSpeed());
    builder +=
        Str::Format("Atk Rating :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseAttackRating(), hero.BonusAttackRating());
    builder += Str::Format("Critical :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseCriticalChance(),
                           hero.BonusCriticalChance());
    // The chance is kept in tenths of a percent, so 35 is shown as 3.5%.
    builder +=
        Str::Format("Double Turn :<color=#9AEF3F>{0}%</color>", static_cast<float>(hero.DoubleTurnChance()) / 10.0f);
    SetLabel(heroOffensiveStatText, builder);
}

void PopupHeroInformation_Old::BuildDefensiveStat(const CombatUnit& hero) {
    builder.clear();
    builder += Str::Format("HP :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseHp(), hero.BonusHp());
    builder +=
        Str::Format("PDEF :{0} <color=#9AEF3F>+{1}</color>\n", hero.BasePhysicalDefense(), hero.BonusPhysicalDefense());
    builder +=
        Str::Format("MDEF :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseMagicalDefense(), hero.BonusMagicalDefense());
    builder += Str::Format("Evasion :{0} <color=#9AEF3F>+{1}</color>\n", hero.BaseEvasion(), hero.BonusEvasion());
    // Only the total is printed here, with no split into base and bonus as in the lines above.
    builder += Str::Format("HP Regen :<color=#9AEF3F>{0}</color>\n", hero.TotalHpRecovery());
    builder +=
        Str::Format("Life Steal :<color=#9AEF3F>{0}%</color>", static_cast<float>(hero.LifeStealPercent()) / 10.0f);
    SetLabel(heroDefensiveStatText, builder);
}
