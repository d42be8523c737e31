#pragma once
// One test hero of the balancing editor, built entirely in memory: class, level,
// attribute points, the four skill slots and nine pieces of generated equipment. Every
// command changes the hero, rebuilds the fight builder (ForceSetData) and redraws, so
// the simulator and the comparison always see the hero as last edited. The player's
// own hero and inventory are never touched. Widgets are optional: the command line
// drives an editor that has none.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "tools/balancing/GE_Types.h"

class Equipment;
class GE_Attribute;
class GE_ItemIcon;
class GE_SkillIcon;
class HeroCombatInfoBuilder;
class HeroData;
class HeroInventory;
class HeroStats;
class InputField;
class Text;

class GE_PanelMain_Combat_HeroEdit : public Component, public IAttributeAdd, public ISkillChange, public IItemChange {
public:
    GE_PanelMain_Combat_HeroEdit();
    ~GE_PanelMain_Combat_HeroEdit() override;

    std::string hero_class;  // the class's code id

    Ref<GE_ItemIcon> eq_helm, eq_armor, eq_gloves, eq_boots, eq_amulet, eq_accessory, eq_charm, eq_secondaryWp,
        eq_primaryWp;
    Ref<GE_SkillIcon> sk_ac, sk_at_1, sk_at_2, sk_tg;
    Ref<GE_Attribute> att_strength, att_agility, att_vitality, att_dexterity, att_intelligent;
    Ref<Text> text_pointLeft, text_quality, text_name;
    Ref<InputField> input_levelSet;

    int quality = 1;  // rarity id of new items; 0: none

    HeroCombatInfoBuilder* Builder() const { return heroCombat.get(); }
    HeroStats& Stats() const { return *hStats; }
    HeroInventory& Inventory() const { return *hInventory; }
    const HeroData* Class() const;
    // The item of a slot; null when empty.
    Equipment* ItemAt(GE_Item slot) const;
    // The skill id of a slot (0: empty).
    int SlotSkill(GE_Skill slot) const;

    // Makes the editor the root of its widgets, then ResetAll.
    void Init();
    // A fresh level-1 hero of hero_class: every skill of the class's tables learned at
    // level 1, then the class's default skills; no items.
    void ResetAll();
    void ForceSetData();

    // Scene buttons.
    void SetLevel();                              // reads input_levelSet
    void SetLevel(const std::string& levelText);  // unparsable or <= 0: nothing
    void ChangeRdItemQuality();                   // 1..7, then 0, then 1
    void RandomItem();
    void AutoSkill();
    void AutoStats();

    // Widget commands.
    void AddAttribute(GE_Attribute_Add state, int value) override;
    void ChangeSkill(GE_Skill sk, int side) override;
    void RemoveItem(GE_Item item) override;
    void ChangeItemLevel(GE_Item item, int move) override;
    void RefreshCurrentRarity(GE_Item item) override;
    void CreateItem(GE_Item item) override;

    void UIUpdate_All();
    void UIUpdate_Stats();
    void UIUpdate_Name();
    void UIUpdate_UpdateQuality();
    void UIUpdate_Items();
    void UIUpdate_Skills();
    void UIUpdate_Info() {}

    // The label texts, also read by the command line.
    std::string NameText() const;
    std::string QualityText() const;

    // The candidates of a slot's cycling: 0, then the learned skills of its kind in
    // learned order, without the other active slot's skill.
    std::vector<int> SkillCandidates(GE_Skill sk) const;
    // A whole number of the text (surrounding blanks allowed); 0 when it is not one.
    static int ParseWhole(const std::string& text);

private:
    GE_ItemIcon* Icon(GE_Item slot) const;
    GE_SkillIcon* SkillIcon(GE_Skill slot) const;
    GE_Attribute* AttributeRow(GE_Attribute_Add a) const;
    int& SlotRef(GE_Skill slot);
    int& DistributedRef(GE_Attribute_Add a);
    // Puts a piece (or none) in the slot, wearing it.
    void Place(GE_Item slot, std::unique_ptr<Equipment> item);
    // Option count of the rarity with that id; false when no such rarity exists.
    static bool OptionCountOf(int rarityId, int* optionCount);
    std::vector<int> LearnedOfKind(GE_Skill sk) const;
    void AfterItemChange();

    std::unique_ptr<HeroCombatInfoBuilder> heroCombat;
    std::unique_ptr<HeroInventory> hInventory;
    std::unique_ptr<HeroStats> hStats;
    std::array<std::unique_ptr<Equipment>, GE_ITEM_COUNT> items_;
};
