/*
 * Edits one in-memory test hero and keeps its fight builder and widgets in step. A command that
 * alters the hero changes hStats or hInventory first, then calls ForceSetData to refill heroCombat
 * from both, then redraws; the stat rows read their totals from the builder, so that order
 * matters. The pieces are owned by items_ while the inventory holds plain pointers to them, and
 * Place keeps the two together. Widgets and equipment fields are found through fixed tables
 * indexed by enum value.
 */
#include "tools/balancing/GE_PanelMain_Combat_HeroEdit.h"

#include <cctype>
#include <charconv>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/items/ItemGrade.h"
#include "model/data/items/ItemRarity.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "model/items/Equipment.h"
#include "model/items/ItemGenerator.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tools/balancing/GE_Widgets.h"

namespace {

// Upper end of the rarity ids used here, shared by the quality button's cycle and the step that
// raises a worn item's rarity.
constexpr int kHighestRarityStep = 7;

// Maps a slot to the inventory member that holds it, so one expression can read or write any slot.
// The slot's value is the index, so the table must keep the order of GE_Item.
Equipment* HeroInventory::*SlotField(GE_Item slot) {
    static Equipment* HeroInventory::*const kFields[GE_ITEM_COUNT] = {
        &HeroInventory::helm,  &HeroInventory::armor,           &HeroInventory::gloves,
        &HeroInventory::boots, &HeroInventory::amulet,          &HeroInventory::accessory,
        &HeroInventory::charm, &HeroInventory::secondaryWeapon, &HeroInventory::primaryWeapon,
    };
    return kFields[static_cast<int>(slot)];
}

// Both active slots map to the same kind, which is why they draw on one list of skills and need a
// check against holding the same one.
SkillKind KindOf(GE_Skill sk) {
    switch (sk) {
        case GE_Skill::Autocast: return SkillKind::Autocast;
        case GE_Skill::ActiveLeft:
        case GE_Skill::ActiveRight: return SkillKind::Active;
        case GE_Skill::Trigger: return SkillKind::Trigger;
    }
    return SkillKind::Other;
}

// Takes out one occurrence and keeps the order of the rest; an id that is not in the list changes
// nothing. Returning right after erase matters, as the iterator is invalid by then.
void RemoveFirst(std::vector<int>& list, int id) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == id) {
            list.erase(it);
            return;
        }
}

}  // namespace

// The three objects exist from construction on, so the accessors that dereference them work before
// Init. ResetAll later replaces all three, so references from Stats() or Inventory() do not
// outlive a reset.
GE_PanelMain_Combat_HeroEdit::GE_PanelMain_Combat_HeroEdit()
    : heroCombat(std::make_unique<HeroCombatInfoBuilder>()),
      hInventory(std::make_unique<HeroInventory>()),
      hStats(std::make_unique<HeroStats>()) {}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those types.
GE_PanelMain_Combat_HeroEdit::~GE_PanelMain_Combat_HeroEdit() = default;

const HeroData* GE_PanelMain_Combat_HeroEdit::Class() const { return hStats->GetHeroData(); }

Equipment* GE_PanelMain_Combat_HeroEdit::ItemAt(GE_Item slot) const { return (*hInventory).*SlotField(slot); }

int GE_PanelMain_Combat_HeroEdit::SlotSkill(GE_Skill slot) const {
    // SlotRef is not const because it hands out a writable reference; here the value is only read
    // and copied, so the hero stays unchanged.
    return const_cast<GE_PanelMain_Combat_HeroEdit*>(this)->SlotRef(slot);
}

// Returns null when the widget is not bound, which callers check. The table follows the same slot
// order as SlotField, so a new slot has to be added to both.
GE_ItemIcon* GE_PanelMain_Combat_HeroEdit::Icon(GE_Item slot) const {
    const Ref<GE_ItemIcon>* icons[GE_ITEM_COUNT] = {&eq_helm,      &eq_armor, &eq_gloves,      &eq_boots,    &eq_amulet,
                                                    &eq_accessory, &eq_charm, &eq_secondaryWp, &eq_primaryWp};
    return icons[static_cast<int>(slot)]->get();
}

GE_SkillIcon* GE_PanelMain_Combat_HeroEdit::SkillIcon(GE_Skill slot) const {
    const Ref<GE_SkillIcon>* icons[GE_SKILL_COUNT] = {&sk_ac, &sk_at_1, &sk_at_2, &sk_tg};
    return icons[static_cast<int>(slot)]->get();
}

GE_Attribute* GE_PanelMain_Combat_HeroEdit::AttributeRow(GE_Attribute_Add a) const {
    const Ref<GE_Attribute>* rows[GE_ATTRIBUTE_COUNT] = {&att_strength, &att_agility, &att_vitality, &att_dexterity,
                                                         &att_intelligent};
    return rows[static_cast<int>(a)]->get();
}

// The reference points into hStats, so writing through it changes the hero at once; it must not be
// kept across ResetAll, which replaces that object. The trigger slot is returned after the switch,
// so every path returns something.
int& GE_PanelMain_Combat_HeroEdit::SlotRef(GE_Skill slot) {
    HeroStatsSkill& s = hStats->Skills();
    switch (slot) {
        case GE_Skill::Autocast: return s.skill_autoCast;
        case GE_Skill::ActiveLeft: return s.skill_activeLeft;
        case GE_Skill::ActiveRight: return s.skill_activeRight;
        case GE_Skill::Trigger: break;
    }
    return s.skill_trigger;
}

int& GE_PanelMain_Combat_HeroEdit::DistributedRef(GE_Attribute_Add a) {
    HeroStatsAttribute& at = hStats->Attributes();
    switch (a) {
        case GE_Attribute_Add::Strength: return at.distributedStrength;
        case GE_Attribute_Add::Agility: return at.distributedAgility;
        case GE_Attribute_Add::Vitality: return at.distributedVitality;
        case GE_Attribute_Add::Dexterity: return at.distributedDexterity;
        case GE_Attribute_Add::Intelligent: break;
    }
    return at.distributedIntelligent;
}

// Writes optionCount on success only, so callers set it to 0 beforehand. An unloaded rarity table
// is treated like an unknown id: a warning and false.
bool GE_PanelMain_Combat_HeroEdit::OptionCountOf(int rarityId, int* optionCount) {
    const auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    const ItemRarity* rarity = rarities ? rarities->Get(rarityId) : nullptr;
    if (!rarity) {
        Log::Warning("Test hero: no item rarity " + std::to_string(rarityId) + "; no item made");
        return false;
    }
    *optionCount = rarity->OptionCount();
    return true;
}

// The whole trimmed text must be a number: " +12 " gives 12, while "12a", an empty text and a
// value too large for int give 0. A negative number is returned as it is, so callers check the
// range themselves.
int GE_PanelMain_Combat_HeroEdit::ParseWhole(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // std::from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (b < e && text[b] == '+') ++b;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
    if (ec != std::errc() || end != text.data() + e || b == e) return 0;
    return value;
}

void GE_PanelMain_Combat_HeroEdit::Init() {
    // Widgets receive their editor before ResetAll, which ends by drawing them all. Unbound ones
    // are passed over.
    for (int i = 0; i < GE_ATTRIBUTE_COUNT; ++i)
        if (GE_Attribute* row = AttributeRow(static_cast<GE_Attribute_Add>(i))) row->Init(this);
    for (int i = 0; i < GE_SKILL_COUNT; ++i)
        if (GE_SkillIcon* icon = SkillIcon(static_cast<GE_Skill>(i))) icon->Init(this);
    for (int i = 0; i < GE_ITEM_COUNT; ++i)
        if (GE_ItemIcon* icon = Icon(static_cast<GE_Item>(i))) icon->Init(this);
    ResetAll();
}

void GE_PanelMain_Combat_HeroEdit::ResetAll() {
    heroCombat = std::make_unique<HeroCombatInfoBuilder>();
    hInventory = std::make_unique<HeroInventory>();
    hStats = std::make_unique<HeroStats>();
    // The old inventory, which pointed at these pieces, has already been replaced, so freeing them
    // leaves no slot with a dangling pointer.
    for (auto& item : items_) item.reset();
    hStats->SetHeroLevel(1);
    auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    HeroData* heroClass = classes ? classes->Get(hero_class) : nullptr;
    hStats->SetHeroData(heroClass);
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    // With no such class or no skill catalogue this step is skipped and the hero is still built
    // and drawn. Unknown table or skill codes are passed over one by one.
    if (heroClass && catalogue) {
        for (const std::string& tableCode : heroClass->SkillTables()) {
            Log::Info(tableCode);
            const HeroSkillTable* table = catalogue->GetSkillTable(tableCode);
            if (!table) continue;
            for (const std::string& skillCode : table->Skills())
                if (const SkillData* skill = catalogue->GetSkill(skillCode))
                    hStats->Skills().AddPointToSkill(skill->Id());
        }
    }
    // Runs after the skills are learned and before ForceSetData, so the builder is filled from a
    // hero whose skills are settled.
    hStats->Skills().LoadDefaultSkill();
    ForceSetData();
    UIUpdate_All();
}

void GE_PanelMain_Combat_HeroEdit::ForceSetData() { heroCombat->SetFromHero(*hStats, *hInventory); }

void GE_PanelMain_Combat_HeroEdit::SetLevel() { SetLevel(input_levelSet ? input_levelSet->text() : std::string()); }

// Changing the level takes back all points spent on attributes, since the points left are worked
// out afresh for the new level. Equipment and skills stay as they are.
void GE_PanelMain_Combat_HeroEdit::SetLevel(const std::string& levelText) {
    const int value = ParseWhole(levelText);
    if (value <= 0) return;
    hStats->SetHeroLevel(value);
    HeroStatsAttribute& a = hStats->Attributes();
    a.distributedStrength = a.distributedAgility = a.distributedVitality = a.distributedDexterity =
        a.distributedIntelligent = 0;
    // Level 1 grants nothing, hence the minus one: if the configuration gives 5 points a level,
    // level 10 leaves 5 * 9 = 45 to spend.
    a.undistributedPoint = GlobalConfiguration::Hero().ATTRIBUTE_POINT_PER_LEVEL() * (value - 1);
    ForceSetData();
    UIUpdate_Stats();
    UIUpdate_Name();
}

void GE_PanelMain_Combat_HeroEdit::ChangeRdItemQuality() {
    // Only the setting for new items changes here; worn pieces keep their rarity and the builder
    // needs no refill.
    quality = quality >= kHighestRarityStep ? 0 : quality + 1;
    UIUpdate_UpdateQuality();
}

// The inventory is pointed at the new piece first, and the move into items_ then frees the old
// one, so the slot never refers to a freed item. Pointers to the old piece are invalid after this
// call.
void GE_PanelMain_Combat_HeroEdit::Place(GE_Item slot, std::unique_ptr<Equipment> item) {
    (*hInventory).*SlotField(slot) = item.get();
    items_[static_cast<int>(slot)] = std::move(item);
}

void GE_PanelMain_Combat_HeroEdit::RandomItem() {
    int optionCount = 0;
    // Quality 0 or an unknown rarity makes nothing, and the loop then empties all the slots. A
    // missing generator has the same effect.
    const bool make = quality != 0 && OptionCountOf(quality, &optionCount);
    ItemGenerator* generator = ItemGenerator::Get();
    for (int i = 0; i < GE_ITEM_COUNT; ++i) {
        const auto slot = static_cast<GE_Item>(i);
        if (!make) {
            Place(slot, nullptr);
            continue;
        }
        Place(slot, generator ? generator->GenerateRandomizeEquipmentWithType(GE_ItemTypeId(slot), hStats->HeroLevel(),
                                                                              optionCount)
                              : nullptr);
    }
    ForceSetData();
    UIUpdate_Stats();
    UIUpdate_Items();
}

// Keeps learned order, which fixes the order in which ChangeSkill cycles. Skills the catalogue
// does not know are left out, and without a catalogue the list is empty.
std::vector<int> GE_PanelMain_Combat_HeroEdit::LearnedOfKind(GE_Skill sk) const {
    std::vector<int> ids;
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    if (!catalogue) return ids;
    const SkillKind kind = KindOf(sk);
    for (const auto& learned : hStats->Skills().DistributedSkills()) {
        const SkillData* skill = catalogue->GetSkill(learned.Id());
        if (skill && skill->Kind() == kind) ids.push_back(learned.Id());
    }
    return ids;
}

void GE_PanelMain_Combat_HeroEdit::AutoSkill() {
    Log::Info("On Auto place Skill");
    // An empty list yields 0, the id of an empty slot.
    auto pick = [](const std::vector<int>& list) {
        return list.empty() ? 0 : list[Random::Range(0, static_cast<int>(list.size()))];
    };
    HeroStatsSkill& s = hStats->Skills();
    s.skill_autoCast = pick(LearnedOfKind(GE_Skill::Autocast));
    std::vector<int> actives = LearnedOfKind(GE_Skill::ActiveLeft);
    s.skill_activeLeft = pick(actives);
    // The left pick leaves the list before the right one is drawn, so the two slots get different
    // skills. With a single active skill learned, the right slot ends up empty.
    RemoveFirst(actives, s.skill_activeLeft);
    s.skill_activeRight = pick(actives);
    s.skill_trigger = pick(LearnedOfKind(GE_Skill::Trigger));
    ForceSetData();
    UIUpdate_Skills();
}

void GE_PanelMain_Combat_HeroEdit::AutoStats() { Log::Info("Auto distribute stats"); }

void GE_PanelMain_Combat_HeroEdit::AddAttribute(GE_Attribute_Add state, int value) {
    HeroStatsAttribute& a = hStats->Attributes();
    // A value of 1 stands for all the points left: with 20 left, the attribute gains 20 and none
    // remain. Other values are moved as given, so spent and unspent points keep the same sum.
    if (value == 1) value = a.undistributedPoint;
    DistributedRef(state) += value;
    a.undistributedPoint -= value;
    ForceSetData();
    UIUpdate_Stats();
}

std::vector<int> GE_PanelMain_Combat_HeroEdit::SkillCandidates(GE_Skill sk) const {
    std::vector<int> candidates{0};
    for (int id : LearnedOfKind(sk)) candidates.push_back(id);
    // The test for above 0 protects the leading 0 of the list: if the other slot is empty,
    // removing its id would take away the choice of leaving this slot empty.
    if (sk == GE_Skill::ActiveLeft && SlotSkill(GE_Skill::ActiveRight) > 0)
        RemoveFirst(candidates, SlotSkill(GE_Skill::ActiveRight));
    if (sk == GE_Skill::ActiveRight && SlotSkill(GE_Skill::ActiveLeft) > 0)
        RemoveFirst(candidates, SlotSkill(GE_Skill::ActiveLeft));
    return candidates;
}

// Moves the slot by `side` places through its candidates, wrapping at both ends. With candidates
// {0, 11, 12} and the slot at 0, a step of -1 gives (-1 % 3 + 3) % 3 = 2, so skill 12.
void GE_PanelMain_Combat_HeroEdit::ChangeSkill(GE_Skill sk, int side) {
    Log::Info("Change skill " + GE_Name(sk));
    const std::vector<int> candidates = SkillCandidates(sk);
    int& slot = SlotRef(sk);
    const int count = static_cast<int>(candidates.size());
    if (count == 0) {
        slot = 0;
    } else {
        // Stays -1 when the slot's skill is not a candidate; a step of +1 then lands on index 0,
        // the empty choice.
        int position = -1;
        for (int i = 0; i < count; ++i)
            if (candidates[i] == slot) {
                position = i;
                break;
            }
        // A true modulo: a single wrap is not enough when the slot's id is not among
        // the candidates and the step goes backwards over a short list.
        const int index = ((position + side) % count + count) % count;
        slot = candidates[index];
    }
    ForceSetData();
    UIUpdate_Skills();
}

void GE_PanelMain_Combat_HeroEdit::AfterItemChange() {
    ForceSetData();
    UIUpdate_All();
}

void GE_PanelMain_Combat_HeroEdit::RemoveItem(GE_Item item) {
    if (ItemAt(item)) Place(item, nullptr);
    AfterItemChange();
}

// Steps the piece's level, carrying into the grade at the ends. The piece is not altered but
// replaced by a newly generated one of the same slot and option count, so its rolled properties
// are not carried over. An empty slot is only redrawn.
void GE_PanelMain_Combat_HeroEdit::ChangeItemLevel(GE_Item item, int move) {
    Equipment* piece = ItemAt(item);
    if (piece) {
        int level = piece->Level() + move;
        int grade = piece->Grade() ? piece->Grade()->GradeValue() : 1;
        const int options = piece->Rarity() ? piece->Rarity()->OptionCount() : 0;
        if (level < 0) {
            // Going down from grade 3 level 0 gives grade 2 level 10.
            if (grade >= 2) {
                level = 10;
                grade -= 1;
            }
        } else if (level > 15) {
            // Going up from grade 3 level 15 gives grade 4 level 1, provided the configured
            // maximum grade is above 3.
            if (grade < GlobalConfiguration::Alchemy().MAX_GRADE()) {
                level = 1;
                grade += 1;
            }
        }
        ItemGenerator* generator = ItemGenerator::Get();
        Place(item, generator ? generator->GenerateRandomizeEquipmentWithTypeGradeLevel(GE_ItemTypeId(item), grade,
                                                                                        level, options)
                              : nullptr);
    }
    AfterItemChange();
}

void GE_PanelMain_Combat_HeroEdit::RefreshCurrentRarity(GE_Item item) {
    Equipment* piece = ItemAt(item);
    if (piece) {
        const int next = (piece->Rarity() ? piece->Rarity()->Id() : 0) + 1;
        int options = 0;
        // A piece of rarity 3 goes on to 4, and one without a rarity to 1. Past 7, or when the
        // next rarity is not in the table, the piece is taken off, so repeated steps end in an
        // empty slot.
        if (next == 0 || next > kHighestRarityStep || !OptionCountOf(next, &options)) {
            Place(item, nullptr);
        } else {
            const int grade = piece->Grade() ? piece->Grade()->GradeValue() : 1;
            ItemGenerator* generator = ItemGenerator::Get();
            // The old piece's level is read while the arguments are evaluated, before Place frees
            // that piece.
            Place(item, generator ? generator->GenerateRandomizeEquipmentWithTypeGradeLevel(GE_ItemTypeId(item), grade,
                                                                                            piece->Level(), options)
                                  : nullptr);
        }
    }
    AfterItemChange();
}

void GE_PanelMain_Combat_HeroEdit::CreateItem(GE_Item item) {
    int options = 0;
    // Quality 0 or an unknown rarity leaves the worn piece in place, unlike RandomItem, which
    // clears the slots.
    if (quality != 0 && OptionCountOf(quality, &options)) {
        ItemGenerator* generator = ItemGenerator::Get();
        Place(item, generator ? generator->GenerateRandomizeEquipmentWithType(GE_ItemTypeId(item), hStats->HeroLevel(),
                                                                              options)
                              : nullptr);
    }
    AfterItemChange();
}

void GE_PanelMain_Combat_HeroEdit::UIUpdate_All() {
    Log::Error("Update all");
    UIUpdate_Items();
    UIUpdate_Skills();
    UIUpdate_Stats();
    UIUpdate_UpdateQuality();
    UIUpdate_Name();
}

// Totals and bonuses come from the builder but the free points from hStats, so the rows are right
// only after ForceSetData. The flag passed to a row tells whether that attribute has a bonus above
// 0.
void GE_PanelMain_Combat_HeroEdit::UIUpdate_Stats() {
    const HeroCombatInfoBuilder& b = *heroCombat;
    const int free = hStats->Attributes().UndistributedPoint();
    const int totals[GE_ATTRIBUTE_COUNT] = {b.strength(), b.agility(), b.vitality(), b.dexterity(), b.intelligent()};
    const int bonuses[GE_ATTRIBUTE_COUNT] = {b.bonusstrength, b.bonusagility, b.bonusvitality, b.bonusdexterity,
                                             b.bonusintelligent};
    for (int i = 0; i < GE_ATTRIBUTE_COUNT; ++i)
        if (GE_Attribute* row = AttributeRow(static_cast<GE_Attribute_Add>(i)))
            row->SetAttribute(totals[i], free, bonuses[i] > 0);
    if (Text* t = text_pointLeft.get()) t->SetText(std::to_string(free));
}

std::string GE_PanelMain_Combat_HeroEdit::NameText() const {
    const HeroData* c = Class();
    return Str::Format("{0} - Level {1}", c ? c->Name() : std::string(), hStats->HeroLevel());
}

// Quality 0 has no rarity record, so it gets its own label. An id missing from the table is named
// by its number, which keeps the label usable when OptionCountOf would refuse that rarity.
std::string GE_PanelMain_Combat_HeroEdit::QualityText() const {
    if (quality == 0) return "Clear";
    const auto* rarities = Datas::TryGetDict<ItemRarityDictionary>();
    const ItemRarity* rarity = rarities ? rarities->Get(quality) : nullptr;
    if (!rarity) return Str::Format("No rarity {0}", quality);
    return Str::Format("<{0}>{1}</color>", rarity->HexColor(), rarity->Name());
}

void GE_PanelMain_Combat_HeroEdit::UIUpdate_Name() {
    if (Text* t = text_name.get()) t->SetText(NameText());
}

void GE_PanelMain_Combat_HeroEdit::UIUpdate_UpdateQuality() {
    if (Text* t = text_quality.get()) t->SetText(QualityText());
}

void GE_PanelMain_Combat_HeroEdit::UIUpdate_Items() {
    // Empty slots are drawn too, with a null item, so an icon does not go on showing a piece that
    // was removed.
    for (int i = 0; i < GE_ITEM_COUNT; ++i)
        if (GE_ItemIcon* icon = Icon(static_cast<GE_Item>(i))) icon->DrawItem(ItemAt(static_cast<GE_Item>(i)));
}

void GE_PanelMain_Combat_HeroEdit::UIUpdate_Skills() {
    const auto* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    for (int i = 0; i < GE_SKILL_COUNT; ++i) {
        GE_SkillIcon* icon = SkillIcon(static_cast<GE_Skill>(i));
        if (!icon) continue;
        // The slot stores only an id; the level shown comes from the learned entry. If the id is
        // not learned or not in the catalogue, the icon is loaded with no skill at level 0.
        const HeroSkillDistributedInfo* learned = hStats->Skills().GetSkill(SlotSkill(static_cast<GE_Skill>(i)));
        const SkillData* skill = learned && catalogue ? catalogue->GetSkill(learned->Id()) : nullptr;
        if (learned && skill)
            icon->LoadSkill(skill, learned->DistributedLevel());
        else
            icon->LoadSkill(nullptr, 0);
    }
}
