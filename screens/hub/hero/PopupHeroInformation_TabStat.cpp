/*
 * Fills the statistics page with label and value pairs from the hero display builder each time the
 * page opens. The texts are built first and then dealt out by position, so the order of statUIs
 * decides which widget shows which figure. The builder is read as it stands; the popup refreshes
 * it on showing.
 */
#include "screens/hub/hero/PopupHeroInformation_TabStat.h"

#include "combat/CombatHelper.h"
#include "core/ui/ExtensionClass.h"
#include "model/hero/HeroInfoBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"
#include "screens/hub/hero/HeroSheetBuilder.h"

void PopupHeroInformation_TabStat_StatUI::SetData(const std::string& key, const std::string& value) {
    SetEnable(true);
    if (text_key) text_key->SetText(key);
    if (text_value) text_value->SetText(value);
}

void PopupHeroInformation_TabStat_StatUI::SetEnable(bool enable) {
    ExtensionClass::SetActiveSelf(gameObject(), enable);
}

// Finds the two labels by child name; a missing child leaves its field as it was. The component
// must already be attached to a game object.
void PopupHeroInformation_TabStat_StatUI::Lazy() {
    if (GameObject* key = gameObject()->Find("key")) text_key = key->GetComponent<Text>();
    if (GameObject* value = gameObject()->Find("value")) text_value = value->GetComponent<Text>();
}

void PopupHeroInformation_TabStat::Open() {
    Tab::Open();
    SetData();
}

void PopupHeroInformation_TabStat::SetData() {
    const HeroInfoBuilder& info = HeroSheetBuilder::Get();
    // The critical hit helper's result is scaled by 100 for display, so 0.125 is printed as
    // 12.50%.
    const std::string rows[][2] = {
        {"Physical ATK", Str::Format("{0}-{1}", info.minPhysicalDamage(), info.maxPhysicalDamage())},
        {"Magical ATK", Str::Format("{0}-{1}", info.minMagicalDamage(), info.maxMagicalDamage())},
        {"Attack Speed", std::to_string(info.attackSpeed())},
        {"Attack Rating", std::to_string(info.attackRating())},
        {"Critical Chance", Str::Format("{0}({1:F2}%)", info.criticalChance(),
                                        CombatHelper::GetCriticalHitPercent(info.criticalChance()) * 100.0f)},
        {"Critical Damage", Str::Format("{0}%", info.criticalDamage())},
        {"HP", std::to_string(info.hp())},
        {"Physical DEF", std::to_string(info.physicalDefense())},
        {"Magical DEF", std::to_string(info.magicalDefense())},
        {"Evasion", std::to_string(info.evasion())},
        {"HP Regenation", std::to_string(info.hpRecoveryPoint())},
    };
    // Taken from the table itself, now 11 rows, so a new entry needs no other change here.
    constexpr size_t kRows = sizeof rows / sizeof rows[0];
    for (size_t i = 0; i < statUIs.size(); ++i) {
        if (!statUIs[i]) continue;
        // With 13 widgets the last two are hidden; with 9, the last two rows are not shown.
        if (i < kRows)
            statUIs[i]->SetData(rows[i][0], rows[i][1]);
        else
            statUIs[i]->SetEnable(false);
    }
}
