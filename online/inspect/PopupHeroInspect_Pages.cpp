/*
 * Fills the inspection pages from the popup's hero data and combat values, and opens detail views
 * when a cell is clicked. Each page's Load pulls from root and pushes into its labels and cells;
 * the cells remember what they were given, so a click needs no further lookup. Missing data ends
 * in a hidden cell or empty text, and Load can be run again for another hero.
 */
#include "online/inspect/PopupHeroInspect_Pages.h"

#include "combat/CombatHelper.h"
#include "core/data/Datas.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/data/skills/SkillType.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroSkillDistributedInfo.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "screens/hub/inspector/PopupItemInspector.h"
#include "screens/hub/items/ItemDrawer.h"
#include "screens/hub/skills/PopupSkillInfo.h"

// ---- overview ----

void PopupHeroInspect_Overview::Load() {
    if (!root || !root->HeroCloud()) return;
    const HeroCombatInfoBuilder& hero = root->HeroCombat();
    // The name is another player's text; escaping keeps any markup in it from being interpreted by
    // the rich-text label.
    SetLabel(text_heroName, EscapeRichText(root->HeroCloud()->heroName));
    SetLabel(text_heroLevel, Str::Format("Level {0}", hero.level));
    const HeroData* cls = hero.GetHeroData();
    if (image_heroIcon) image_heroIcon->SetSprite(cls ? cls->Icon() : std::string());
}

// ---- cells ----

void PopupHeroInspect_ItemUI::Load(Equipment* equipment) {
    // Stored even when null, so an emptied cell forgets its former item and OnClick does nothing.
    // Only object_UI is hidden; the cell's own object keeps its state.
    equip = equipment;
    if (object_UI) object_UI->SetActive(equip != nullptr);
    if (!equip) return;
    // The drawer reaches this cell's images through the IItemIconUI accessors. Without a current
    // drawer the icon is not drawn, but the item can still be opened by a click.
    if (ItemDrawer* drawer = ItemDrawer::Current()) drawer->DrawItemIconElement(equip, *this);
}

void PopupHeroInspect_ItemUI::OnClick() {
    if (!equip) return;
    if (PopupItemInspector* inspector = UISystem::ShowPopup<PopupItemInspector>())
        inspector->ShowEquipmentWithoutCommand(equip);
}

void PopupHeroInspect_PropertyUI::SetData(const std::string& key, const std::string& value) {
    gameObject()->SetActive(true);
    SetLabel(text_key, key);
    SetLabel(text_value, value);
}

void PopupHeroInspect_PropertyUI::ResetInstance() {
    gameObject()->SetActive(true);
    // Puts the scale back to 1, so a row does not keep a scale it picked up earlier.
    if (RectTransform* rt = RectTransform::Of(gameObject())) rt->scale = {1.0f, 1.0f};
}

void PopupHeroInspect_SkillUI::SetSkill(const SkillData* skill, int skillLevel) {
    sk = skill;
    level = skillLevel;
    // Unlike an item cell, a cell without a skill hides its whole object. It is switched on again
    // when a later call brings a skill.
    gameObject()->SetActive(sk != nullptr);
    if (!sk) return;
    const SkillType* type = sk->GetSkillType();
    if (image_skillBorder) image_skillBorder->SetSprite(type ? type->BorderIconUI() : std::string());
    if (image_skillIcon) image_skillIcon->SetSprite(sk->IconUI());
    SetLabel(text_skillLevel, std::to_string(level));
}

void PopupHeroInspect_SkillUI::OnClick() {
    if (!sk) return;
    if (PopupSkillInfo* info = UISystem::ShowPopup<PopupSkillInfo>()) info->ShowSkillDisableCommand(sk, level);
}

// ---- detailed sheet ----

void PopupHeroInspect_InspectHero::OnInit() {
    // Runs from the popup's Init, ahead of the first Load that takes rows from the factory.
    if (factory) factory->Init();
}

void PopupHeroInspect_InspectHero::Load() {
    if (!root || !root->HeroCloud()) return;
    const HeroCloudDataUnit& cloud = *root->HeroCloud();
    const HeroCombatInfoBuilder& hero = root->HeroCombat();
    const HeroData* cls = hero.GetHeroData();

    // With a class named Knight, level 12 and the name Bob this gives "[Knight Level 12] Bob". An
    // unknown class leaves its name blank.
    SetLabel(text_heroName, Str::Format("[{0} Level {1}] {2}", cls ? cls->Name() : std::string(), hero.level,
                                        EscapeRichText(cloud.heroName)));
    if (image_hero) image_hero->SetSprite(cls ? cls->IntroImage() : std::string());
    SetLabel(text_att_str, std::to_string(hero.strength()));
    SetLabel(text_att_agi, std::to_string(hero.agility()));
    SetLabel(text_att_vit, std::to_string(hero.vitality()));
    SetLabel(text_att_dex, std::to_string(hero.dexterity()));
    SetLabel(text_att_int, std::to_string(hero.intelligent()));

    const HeroInventory* inv = cloud.heroInventory;
    auto load = [](PopupHeroInspect_ItemUI* cell, Equipment* e) {
        if (cell) cell->Load(e);
    };
    // Each slot is loaded even when it is empty or there is no inventory: the null clears whatever
    // the cell showed for the previous hero.
    load(item_helm, inv ? inv->Helm() : nullptr);
    load(item_armor, inv ? inv->Armor() : nullptr);
    load(item_gloves, inv ? inv->Gloves() : nullptr);
    load(item_boots, inv ? inv->Boots() : nullptr);
    load(item_amulet, inv ? inv->Amulet() : nullptr);
    load(item_accessory, inv ? inv->Accessory() : nullptr);
    load(item_charm, inv ? inv->Charm() : nullptr);
    load(item_secondaryWeapon, inv ? inv->SecondaryWeapon() : nullptr);
    load(item_primaryWeapon, inv ? inv->PrimaryWeapon() : nullptr);

    if (factory) {
        // Drops the rows of an earlier Load; without this a second hero's values would be added
        // below the first one's.
        factory->ClearAll();
        auto row = [&](const std::string& key, const std::string& value) {
            PopupHeroInspect_PropertyUI* ui =
                propertyRoot ? factory->GetInstance(propertyRoot) : factory->GetInstance();
            if (ui) ui->SetData(key, value);
        };
        row("Physical ATK", Str::Format("{0}-{1}", hero.minPhysicalDamage(), hero.maxPhysicalDamage()));
        row("Magical ATK", Str::Format("{0}-{1}", hero.minMagicalDamage(), hero.maxMagicalDamage()));
        row("Attack Speed", std::to_string(hero.attackSpeed()));
        row("Attack Rating", std::to_string(hero.attackRating()));
        // Shows the raw value and the hit chance derived from it. The helper's result is a
        // fraction, so a value of 80 that maps to 0.125 reads "80(12.50%)".
        row("Critical Chance", Str::Format("{0}({1:F2}%)", hero.criticalChance(),
                                           100.0f * CombatHelper::GetCriticalHitPercent(hero.criticalChance())));
        // This value is already a percentage and is not scaled: 150 reads "150%".
        row("Critical Damage", Str::Format("{0}%", hero.criticalDamage()));
        row("HP", std::to_string(hero.hp()));
        row("Physical DEF", std::to_string(hero.physicalDefense()));
        row("Magical DEF", std::to_string(hero.magicalDefense()));
        row("Evasion", std::to_string(hero.evasion()));
        row("HP Regenation", std::to_string(hero.hpRecoveryPoint()));
    }

    const HeroStatsSkill* skills = cloud.heroSkills;
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    auto skill = [&](PopupHeroInspect_SkillUI* cell, int id) {
        if (!cell) return;
        const HeroSkillDistributedInfo* learned = skills ? skills->GetSkill(id) : nullptr;
        // A skill is shown only if the hero has learned it and the catalogue knows it. Non-null
        // data therefore implies non-null learned, which the next line relies on when it reads the
        // level.
        const SkillData* data = learned && catalogue ? catalogue->GetSkill(id) : nullptr;
        cell->SetSkill(data, data ? learned->DistributedLevel() : 0);
    };
    // Without a skill record the id is 0, but it is never looked up: learned stays null and the
    // cell is hidden.
    skill(skill_autocast, skills ? skills->Skill_autoCast() : 0);
    skill(skill_activeLeft, skills ? skills->Skill_activeLeft() : 0);
    skill(skill_activeRight, skills ? skills->Skill_activeRight() : 0);
    skill(skill_trigger, skills ? skills->Skill_trigger() : 0);
}
