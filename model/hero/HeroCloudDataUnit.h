#pragma once
// A hero snapshot: worn equipment, skills and attributes as one text, exchanged with
// the game server for the arena and the hero inspection. Name, level and class travel
// beside the text.
//
// Text: equipment "#" skills "#" attributes. Equipment is nine item save strings joined
// by "|" (helm, armor, gloves, boots, charm, accessory, amulet, primary, secondary;
// empty for an empty slot); skills are the learned "id,level" pairs joined by ",", then
// ";" and the four slot ids joined by ";"; attributes are the five distributed counters
// joined by ",".
//
// Snapshots come from other players, so reading is strict: a text of the wrong shape or
// with a field that is not a whole number is refused as a whole (the snapshot is left
// cleared); unknown items and skills are dropped; levels and counters are clamped.
#include <memory>
#include <string>
#include <vector>

class Equipment;
class HeroData;
class HeroInventory;
class HeroStatsAttribute;
class HeroStatsSkill;

class HeroCloudDataUnit {
public:
    HeroCloudDataUnit();
    ~HeroCloudDataUnit();
    HeroCloudDataUnit(const HeroCloudDataUnit&) = delete;
    HeroCloudDataUnit& operator=(const HeroCloudDataUnit&) = delete;

    // Gives the snapshot three new empty parts of its own (another player's hero).
    void CreateData();
    // Points the snapshot at live parts of a hero (the player's own, for an upload).
    void ReferTo(HeroInventory* inventory, HeroStatsSkill* skills, HeroStatsAttribute* attributes);
    bool OwnsParts() const { return ownInventory != nullptr; }

    // Empties the nine slots and the learned skills, sets the four slots and the five
    // counters to 0. Free points, name, level and class stay. Needs the parts.
    void ClearAllData();
    std::string ToStringData() const;
    // Clears, then reads the text (nothing for an empty text). False, with the
    // snapshot left cleared and a log line, for a damaged text or when the snapshot
    // does not own its parts (a download must never overwrite the player's hero).
    bool FromStringData(const std::string& data);
    // The receiver's form: name, level clamped to 1..MAX_LEVEL, the class by id, then
    // the text. False when the class is unknown or the text is refused: that opponent
    // is unavailable.
    bool SetFromServer(const std::string& name, int level, int classId, const std::string& data);

    std::string heroName;
    int heroLevel = 0;
    const HeroData* heroData = nullptr;
    HeroInventory* heroInventory = nullptr;
    HeroStatsSkill* heroSkills = nullptr;
    HeroStatsAttribute* heroAttributes = nullptr;

private:
    bool Read(const std::string& data, std::string& why);
    void ReleaseEquipment();

    std::unique_ptr<HeroInventory> ownInventory;
    std::unique_ptr<HeroStatsSkill> ownSkills;
    std::unique_ptr<HeroStatsAttribute> ownAttributes;
    // The equipment read from a text; belongs to no inventory.
    std::vector<std::unique_ptr<Equipment>> ownEquipment;
};
