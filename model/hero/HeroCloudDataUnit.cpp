/*
 * Converts a hero's equipment, skills and attributes to one text and back. The three raw part
 * pointers are what the methods work on; the owning pointers beside them are set only when the
 * snapshot made the parts itself, and OwnsParts tells the two cases apart. ToStringData works with
 * either kind, while FromStringData insists on owned parts, clears them, and lets Read fill them.
 * SetFromServer wraps this for received heroes, creating the parts when needed.
 */
#include "model/hero/HeroCloudDataUnit.h"

#include <algorithm>
#include <set>

#include "core/config/GlobalConfiguration.h"
#include "core/data/Datas.h"
#include "model/data/HeroData.h"
#include "model/data/items/EquipmentType.h"
#include "model/data/skills/SkillData.h"
#include "model/data/skills/SkillDataDictionary.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStatsAttribute.h"
#include "model/hero/HeroStatsSkill.h"
#include "model/items/Equipment.h"
#include "model/items/ItemCreator.h"
#include "model/items/ItemSerializer.h"
#include "platform/log/Log.h"
#include "platform/text/TextFormat.h"

namespace {

// The snapshot's slot order, with the equipment type each slot holds.
struct SlotOfText {
    // A pointer to member lets one loop write or read all the slots by index.
    Equipment* HeroInventory::*slot;
    int typeId;
};
// The row order is the field order of the text, so writer and reader both depend on it. Moving a
// row would make existing texts put items against the wrong slot type.
constexpr SlotOfText kSlots[HeroInventory::SLOT_COUNT] = {
    {&HeroInventory::helm, EquipmentTypeEnum::HELM},
    {&HeroInventory::armor, EquipmentTypeEnum::ARMOR},
    {&HeroInventory::gloves, EquipmentTypeEnum::GLOVES},
    {&HeroInventory::boots, EquipmentTypeEnum::BOOTS},
    {&HeroInventory::charm, EquipmentTypeEnum::CHARM},
    {&HeroInventory::accessory, EquipmentTypeEnum::ACCESSORY},
    {&HeroInventory::amulet, EquipmentTypeEnum::AMULET},
    {&HeroInventory::primaryWeapon, EquipmentTypeEnum::PRIMARY_WEAPON},
    {&HeroInventory::secondaryWeapon, EquipmentTypeEnum::SECONDARY_WEAPON},
};

// Stops at the first field that doesn't parse; out then holds just the numbers before it, so
// callers must not use it after false.
bool ReadInts(const std::vector<std::string>& fields, std::vector<int>& out) {
    out.clear();
    out.reserve(fields.size());
    for (const std::string& f : fields) {
        int v = 0;
        if (!Str::TryParseInt(f, v)) return false;
        out.push_back(v);
    }
    return true;
}

// Stores the reason and returns false, so a caller can do both in one return statement.
bool Fail(std::string& why, std::string message) {
    why = std::move(message);
    return false;
}

ItemSerializer* Serializer() {
    ItemSerializer* s = ItemSerializer::Get();
    if (!s) Log::Error("Hero snapshot: no item serializer registered");
    return s;
}

}  // namespace

// Both are defined here because the header only declares the part types, and deleting them through
// unique_ptr needs the full types.
HeroCloudDataUnit::HeroCloudDataUnit() = default;
HeroCloudDataUnit::~HeroCloudDataUnit() = default;

// The raw pointers mirror the new owned parts, so the other methods need not care who owns them.
void HeroCloudDataUnit::CreateData() {
    ownInventory = std::make_unique<HeroInventory>();
    ownSkills = std::make_unique<HeroStatsSkill>();
    ownAttributes = std::make_unique<HeroStatsAttribute>();
    heroInventory = ownInventory.get();
    heroSkills = ownSkills.get();
    heroAttributes = ownAttributes.get();
}

// The given parts stay the caller's and must outlive their use here. Dropping ownInventory makes
// OwnsParts false, which stops FromStringData from writing into them.
void HeroCloudDataUnit::ReferTo(HeroInventory* inventory, HeroStatsSkill* skills, HeroStatsAttribute* attributes) {
    ReleaseEquipment();
    ownInventory.reset();
    ownSkills.reset();
    ownAttributes.reset();
    heroInventory = inventory;
    heroSkills = skills;
    heroAttributes = attributes;
}

void HeroCloudDataUnit::ReleaseEquipment() {
    // The pool is looked up only when there is something to give back. Without a creator the
    // pieces stay in the list and are destroyed by the clear below.
    ItemCreator* creator = ownEquipment.empty() ? nullptr : ItemCreator::Get();
    for (auto& e : ownEquipment)
        if (creator) creator->AddItemToPool(std::move(e));
    ownEquipment.clear();
}

void HeroCloudDataUnit::ClearAllData() {
    if (!heroInventory || !heroSkills || !heroAttributes) {
        Log::Error("Hero snapshot: cleared before its parts exist");
        return;
    }
    // Slots are emptied before the pieces are released, so no slot is left pointing at equipment
    // that has gone back to the pool.
    heroInventory->Clear();
    ReleaseEquipment();
    heroSkills->distributedSkills.clear();
    heroSkills->skill_autoCast = 0;
    heroSkills->skill_activeLeft = 0;
    heroSkills->skill_activeRight = 0;
    heroSkills->skill_trigger = 0;
    heroAttributes->distributedStrength = 0;
    heroAttributes->distributedAgility = 0;
    heroAttributes->distributedVitality = 0;
    heroAttributes->distributedDexterity = 0;
    heroAttributes->distributedIntelligent = 0;
}

// Missing parts are written as empty fields and zeros, so the shape stays the same. A hero with
// nothing set gives "||||||||#;0;0;0;0#0,0,0,0,0".
std::string HeroCloudDataUnit::ToStringData() const {
    std::string out;
    ItemSerializer* serializer = heroInventory ? Serializer() : nullptr;
    for (int i = 0; i < HeroInventory::SLOT_COUNT; ++i) {
        if (i > 0) out += '|';
        const Equipment* e = heroInventory ? heroInventory->*kSlots[i].slot : nullptr;
        // An item that can't be written leaves its field empty; the bar is added regardless, so
        // later items keep their positions.
        if (e && serializer && ItemSerializer::CanWrite(*e)) out += serializer->SerializeEquipment(*e);
    }
    out += '#';
    if (heroSkills) {
        bool first = true;
        // Ids and levels share one separator: skill 12 at level 3 and skill 15 at level 1 become
        // "12,3,15,1". The reader therefore checks for an even count.
        for (const auto& s : heroSkills->distributedSkills) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(s.id) + "," + std::to_string(s.distributedLevel);
        }
        out += ";" + std::to_string(heroSkills->skill_autoCast) + ";" + std::to_string(heroSkills->skill_activeLeft) +
               ";" + std::to_string(heroSkills->skill_activeRight) + ";" + std::to_string(heroSkills->skill_trigger);
    } else {
        out += ";0;0;0;0";
    }
    out += '#';
    const HeroStatsAttribute* a = heroAttributes;
    out += std::to_string(a ? a->distributedStrength : 0) + "," + std::to_string(a ? a->distributedAgility : 0) + "," +
           std::to_string(a ? a->distributedVitality : 0) + "," + std::to_string(a ? a->distributedDexterity : 0) +
           "," + std::to_string(a ? a->distributedIntelligent : 0);
    return out;
}

bool HeroCloudDataUnit::FromStringData(const std::string& data) {
    if (!OwnsParts()) {
        Log::Error("Hero snapshot: refused to read a snapshot into the player's own hero");
        return false;
    }
    // Read appends to the skill and equipment lists, so old entries must go first.
    ClearAllData();
    if (data.empty()) return true;
    std::string why;
    if (Read(data, why)) return true;
    // Read fills the parts as it goes; a fault in the attributes comes after equipment and skills
    // are already stored, so they are wiped again.
    ClearAllData();
    Log::Error("Hero snapshot of \"" + heroName + "\" refused: " + why);
    return false;
}

bool HeroCloudDataUnit::SetFromServer(const std::string& name, int level, int classId, const std::string& data) {
    heroName = name;
    const int maxLevel = GlobalConfiguration::Hero().MAX_LEVEL();
    // With a maximum of 100, level 250 becomes 100 and -3 becomes 1. A maximum of 0 or less
    // switches off the upper limit.
    heroLevel = std::max(1, maxLevel > 0 ? std::min(level, maxLevel) : level);
    auto* classes = Datas::TryGetDict<HeroDataDictionary>();
    heroData = classes ? classes->Get(classId) : nullptr;
    // A snapshot that still refers to a live hero has no ownInventory either, so it gets parts of
    // its own here and the live ones are left alone.
    if (!ownInventory) CreateData();
    const bool read = FromStringData(data);
    // Checked after the text is read, so an unknown class returns false even when the parts were
    // filled.
    if (!heroData) {
        Log::Error("Hero snapshot of \"" + name + "\": no class of id " + std::to_string(classId));
        return false;
    }
    return read;
}

bool HeroCloudDataUnit::Read(const std::string& data, std::string& why) {
    const std::vector<std::string> parts = Str::Split(data, "#");
    if (parts.size() != 3) return Fail(why, "needs 3 parts joined by #, has " + std::to_string(parts.size()));

    // Equipment.
    const std::vector<std::string> equipment = Str::Split(parts[0], "|");
    // Empty slots count as fields too, so a hero wearing nothing still needs eight bars.
    if (equipment.size() != HeroInventory::SLOT_COUNT)
        return Fail(why, "needs 9 equipment fields, has " + std::to_string(equipment.size()));
    ItemSerializer* serializer = Serializer();
    if (!serializer) return Fail(why, "no item serializer");
    const int maxEnhance = GlobalConfiguration::Alchemy().MAX_ENHANCE_LEVEL();
    for (int i = 0; i < HeroInventory::SLOT_COUNT; ++i) {
        const std::string& text = equipment[static_cast<std::size_t>(i)];
        if (text.empty()) continue;
        std::string error;
        // Strict mode decides whether the item is used. If it fails, the lenient attempt below
        // only tells a droppable item from a malformed line, and its result is thrown away.
        std::unique_ptr<Equipment> e = serializer->DeserializeEquipment(text, &error, ItemSerializer::Mode::Strict);
        if (!e) {
            // A line in the right format that names something unknown is dropped; a
            // line that is not in the format spoils the whole snapshot.
            if (!serializer->DeserializeEquipment(text, nullptr, ItemSerializer::Mode::Lenient))
                return Fail(why, "equipment field " + std::to_string(i + 1) + ": " + error);
            Log::Warning("Hero snapshot: equipment field " + std::to_string(i + 1) + " dropped: " + error);
            continue;
        }
        // An item must match its position: a helm in the second field, where armor belongs, is
        // left out.
        if (e->TypeId() != kSlots[i].typeId) {
            Log::Warning("Hero snapshot: equipment field " + std::to_string(i + 1) + " holds an item of type " +
                         std::to_string(e->TypeId()) + "; dropped");
            continue;
        }
        // With a maximum of 15, level 40 becomes 15 and level 0 becomes 1. The inner max keeps the
        // upper bound at 1 or more, since std::clamp needs ordered bounds.
        e->SetLevel(std::clamp(e->Level(), 1, std::max(1, maxEnhance)));
        // The slot only borrows the item; ownEquipment keeps it alive, and moving the unique_ptr
        // doesn't change the address.
        heroInventory->*kSlots[i].slot = e.get();
        ownEquipment.push_back(std::move(e));
    }

    // Skills.
    const std::vector<std::string> skills = Str::Split(parts[1], ";");
    if (skills.size() != 5) return Fail(why, "needs 5 skill fields, has " + std::to_string(skills.size()));
    std::vector<int> pairs;
    // An empty first field means nothing was learned; pairs stays empty and the loop below does
    // nothing.
    if (!skills[0].empty()) {
        if (!ReadInts(Str::Split(skills[0], ","), pairs)) return Fail(why, "a learned skill is not a whole number");
        if (pairs.size() % 2 != 0) return Fail(why, "learned skills do not come in pairs");
    }
    std::vector<int> slots;
    if (!ReadInts({skills.begin() + 1, skills.end()}, slots)) return Fail(why, "a skill slot is not a whole number");
    // Without a catalogue, ids are accepted unchecked and levels are only kept from going below 0.
    const SkillDataDictionary* catalogue = Datas::TryGetDict<SkillDataDictionary>();
    std::set<int> learned;
    for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
        const int id = pairs[k];
        int level = std::max(0, pairs[k + 1]);
        if (catalogue) {
            const SkillData* skill = catalogue->GetSkill(id);
            if (!skill) {
                Log::Warning("Hero snapshot: unknown skill " + std::to_string(id) + " dropped");
                continue;
            }
            if (skill->MaximumLevel() > 0) level = std::min(level, skill->MaximumLevel());
        }
        // One entry per skill: a repeated passive would count its bonus again.
        if (!learned.insert(id).second) continue;
        heroSkills->distributedSkills.emplace_back(id, level);
    }
    // A slot may only name a skill kept above; an id that was dropped or never learned becomes 0,
    // the empty slot.
    auto slot = [&](int v) { return learned.count(v) ? v : 0; };
    heroSkills->skill_autoCast = slot(slots[0]);
    heroSkills->skill_activeLeft = slot(slots[1]);
    heroSkills->skill_activeRight = slot(slots[2]);
    heroSkills->skill_trigger = slot(slots[3]);

    // Attributes.
    std::vector<int> attributes;
    const std::vector<std::string> attributeFields = Str::Split(parts[2], ",");
    if (attributeFields.size() != 5)
        return Fail(why, "needs 5 attribute fields, has " + std::to_string(attributeFields.size()));
    if (!ReadInts(attributeFields, attributes)) return Fail(why, "an attribute is not a whole number");
    const auto& hero = GlobalConfiguration::Hero();
    // The cap is what all levels after the first would give: 5 points per level and a maximum of
    // 100 allow 5 * 99 = 495. Widening before the multiplication avoids int overflow.
    const long long most = static_cast<long long>(hero.ATTRIBUTE_POINT_PER_LEVEL()) * (hero.MAX_LEVEL() - 1);
    auto points = [&](int v) {
        v = std::max(0, v);
        // Each counter is capped by itself, so 600 becomes 495 in that example; a cap of 0 or less
        // leaves only the lower limit.
        return most > 0 ? static_cast<int>(std::min<long long>(v, most)) : v;
    };
    heroAttributes->distributedStrength = points(attributes[0]);
    heroAttributes->distributedAgility = points(attributes[1]);
    heroAttributes->distributedVitality = points(attributes[2]);
    heroAttributes->distributedDexterity = points(attributes[3]);
    heroAttributes->distributedIntelligent = points(attributes[4]);
    return true;
}
