/*
 * Holds the hero, user and settings records in memory and moves them to and from text in the
 * key-value store. Loading and downloading share one path: Parse turns three texts into records,
 * and Install swaps them in and applies the saved clock. A load replaces an unreadable record with
 * its default, while a prepared download is refused before the live records change. The newest
 * manager is also reachable through a static slot, which the constructor sets and an engine reset
 * clears.
 */
#include "model/records/UserManager.h"

#include "core/records/GlobalSerializer.h"
#include "core/records/RecordBackup.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/hero/HeroSerializer.h"
#include "model/records/RecordUtilities.h"
#include "model/records/UserSerializer.h"
#include "platform/EngineHooks.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

UserManager*& CurrentSlot() {
    static UserManager* current = nullptr;
    return current;
}

template <class S>
S* Serializer(uint8_t id) {
    // Registration comes first so that the creators are in place for the lookup.
    RecordUtilities::Register();
    return UtilsCenter::Get<S>(id);
}

}  // namespace

UserManager::UserManager() : hero(HeroInfo::Default()), user(UserInfo::Default()), global(GlobalInfo::Default()) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook clears its own flag as it runs, so the first manager built after a reset adds
        // it again.
        EngineHooks::AddResetHook([] {
            CurrentSlot() = nullptr;
            hooked = false;
        });
    }
    RecordUtilities::Register();
    CurrentSlot() = this;
}

UserManager::~UserManager() {
    // A newer manager may already hold the slot, and destroying an older one must not clear it.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

UserManager* UserManager::Current() { return CurrentSlot(); }

// Touches no member: a text that cannot be read leaves its record null with a reason, and the
// caller chooses between defaulting and refusing.
UserManager::Parsed UserManager::Parse(const std::string& heroText, const std::string& userText,
                                       const std::string& globalText, std::string reasons[3]) {
    Parsed parsed;
    if (heroText.empty()) {
        parsed.hero = HeroInfo::Default();
    } else if (auto* serializer = Serializer<HeroSerializer>(UtilsId::HERO_SERIALIZER)) {
        parsed.hero = serializer->Deserialize(heroText, &reasons[0]);
    } else {
        reasons[0] = "no hero serializer";
    }
    if (userText.empty()) {
        parsed.user = UserInfo::Default();
    } else if (auto* serializer = Serializer<UserSerializer>(UtilsId::USER_SERIALIZER)) {
        parsed.user = serializer->Deserialize(userText, &reasons[1]);
    } else {
        reasons[1] = "no user serializer";
    }
    if (globalText.empty()) {
        parsed.global = GlobalInfo::Default();
    } else if (auto* serializer = Serializer<GlobalSerializer>(UtilsId::GLOBAL_SERIALIZER)) {
        parsed.global = serializer->Deserialize(globalText, &reasons[2]);
    } else {
        reasons[2] = "no settings serializer";
    }
    // A null record must come with a reason, because PrepareDownloadData looks at the reasons and
    // not at the records.
    if (!parsed.hero && reasons[0].empty()) reasons[0] = "unreadable";
    if (!parsed.user && reasons[1].empty()) reasons[1] = "unreadable";
    if (!parsed.global && reasons[2].empty()) reasons[2] = "unreadable";
    return parsed;
}

// The user record must not be null, as its timer is used at once; callers fill in defaults or
// refuse before they get here.
void UserManager::Install(Parsed&& parsed) {
    hero = std::move(parsed.hero);
    user = std::move(parsed.user);
    global = std::move(parsed.global);
    // The clock is restored from the record only once the record is the player's.
    user->Timer()->Apply();
}

void UserManager::SetInfo(const std::string& heroText, const std::string& userText, const std::string& globalText) {
    std::string reasons[3];
    Parsed parsed = Parse(heroText, userText, globalText, reasons);
    if (!parsed.hero) {
        // The backup is made before defaulting, since the next Save writes the new record over the
        // stored text under this key.
        RecordBackup::Keep(KEY_HERO, heroText, reasons[0]);
        parsed.hero = HeroInfo::Default();
    }
    if (!parsed.user) {
        RecordBackup::Keep(KEY_USER, userText, reasons[1]);
        parsed.user = UserInfo::Default();
    }
    if (!parsed.global) {
        RecordBackup::Keep(KEY_GLOBAL, globalText, reasons[2]);
        parsed.global = GlobalInfo::Default();
    }
    Install(std::move(parsed));
}

void UserManager::Load() {
    SetInfo(RecordBackup::ReadText(KEY_HERO), RecordBackup::ReadText(KEY_USER), RecordBackup::ReadText(KEY_GLOBAL));
}

std::string UserManager::Text(const std::string& key) const {
    if (key == KEY_HERO) return Serializer<HeroSerializer>(UtilsId::HERO_SERIALIZER)->Serialize(hero.get());
    if (key == KEY_USER) return Serializer<UserSerializer>(UtilsId::USER_SERIALIZER)->Serialize(user.get());
    if (key == KEY_GLOBAL) return Serializer<GlobalSerializer>(UtilsId::GLOBAL_SERIALIZER)->Serialize(global.get());
    return {};
}

// Sets the three strings without calling KeyValueStore::Save; UpgradeSkill makes that call itself.
void UserManager::Save() {
    KeyValueStore::SetString(KEY_HERO, Text(KEY_HERO));
    KeyValueStore::SetString(KEY_USER, Text(KEY_USER));
    KeyValueStore::SetString(KEY_GLOBAL, Text(KEY_GLOBAL));
}

void UserManager::Setup() {
    // No tamper guard over the records: the save is the player's own.
    if (hero) hero->Inventory()->LoadInventory();
}

void UserManager::CollectUploadData(CloudText::Entries& data) {
    data.emplace_back(KEY_HERO, Text(KEY_HERO));
    data.emplace_back(KEY_USER, Text(KEY_USER));
    data.emplace_back(KEY_GLOBAL, Text(KEY_GLOBAL));
}

bool UserManager::PrepareDownloadData(const DownloadData& data, std::string* error) {
    std::string reasons[3];
    auto parsed = std::make_unique<Parsed>(
        Parse(TextOf(data, KEY_HERO), TextOf(data, KEY_USER), TextOf(data, KEY_GLOBAL), reasons));
    const char* keys[3] = {KEY_HERO, KEY_USER, KEY_GLOBAL};
    for (int i = 0; i < 3; ++i) {
        if (!reasons[i].empty()) {
            // Drops the result of any earlier successful prepare too, so a later
            // PopulateDownloadData cannot install it.
            pending_.reset();
            if (error) *error = std::string("the record ") + keys[i] + " cannot be read: " + reasons[i];
            return false;
        }
    }
    pending_ = std::move(parsed);
    return true;
}

void UserManager::PopulateDownloadData(const DownloadData& data) {
    // With nothing prepared, the texts take the same path as a load, so an unreadable one is
    // backed up and defaulted instead of refused.
    if (!pending_) {
        SetInfo(TextOf(data, KEY_HERO), TextOf(data, KEY_USER), TextOf(data, KEY_GLOBAL));
        return;
    }
    Install(std::move(*pending_));
    // Install has moved the records out and left null pointers behind; without the reset a second
    // call would install those.
    pending_.reset();
}

// Blanks the stored texts only. The records in memory stay, so a Save before the next Load would
// write them back.
void UserManager::ClearAllData() {
    KeyValueStore::SetString(KEY_HERO, "");
    KeyValueStore::SetString(KEY_USER, "");
    KeyValueStore::SetString(KEY_GLOBAL, "");
}

bool UserManager::UpgradeSkill(const SkillData& skill) {
    if (!hero || !user) return false;
    if (hero->Stats()->Skills().UpgradeSkill(skill, *user->Wallet()) != HeroStatsSkill::Upgrade::Allowed) return false;
    Save();
    KeyValueStore::Save();
    return true;
}
