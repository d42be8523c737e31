#pragma once
// The manager of the hero, user and settings records, each stored as one text.
//
// An empty or missing text gives the record's default. A stored text that cannot be
// read is kept under its backup key (key + ".bak", a later different copy under
// ".bak-2" and on), logged, and replaced by the default; the other records are read as
// usual. A download reads all three texts first (PrepareDownloadData) and refuses the
// whole download if one cannot be read.
#include <memory>
#include <string>

#include "core/managers/BaseManager.h"
#include "core/records/GlobalInfo.h"
#include "model/hero/HeroInfo.h"
#include "model/records/UserInfo.h"

class SkillData;

class UserManager : public BaseManager {
public:
    static constexpr const char* KEY_HERO = "__USER_MNG_HERO__";
    static constexpr const char* KEY_USER = "__USER_MNG_USER__";
    static constexpr const char* KEY_GLOBAL = "__USER_MNG_GLOBAL__";
    static constexpr const char* key_hero = KEY_HERO;
    static constexpr const char* key_user = KEY_USER;
    static constexpr const char* key_global = KEY_GLOBAL;

    UserManager();
    ~UserManager() override;

    // The user manager of the live manager registry (the newest one); null when none.
    static UserManager* Current();

    void Load() override;
    void Save() override;
    void Setup() override;
    void CollectUploadData(CloudText::Entries& data) override;
    bool PrepareDownloadData(const DownloadData& data, std::string* error) override;
    void PopulateDownloadData(const DownloadData& data) override;
    void ClearAllData() override;

    // Rebuilds the records from the three texts (an empty text is the default; a text
    // that cannot be read is kept under its backup key and defaulted).
    void SetInfo(const std::string& heroText, const std::string& userText, const std::string& globalText);
    // The text Save would write now under one of the three keys (empty for others).
    std::string Text(const std::string& key) const;

    // Applies the skill upgrade rule and, when allowed, saves this manager.
    bool UpgradeSkill(const SkillData& skill);

    HeroInfo* Hero() const { return hero.get(); }
    UserInfo* User() const { return user.get(); }
    HeroStats* Stats() const { return hero ? hero->Stats() : nullptr; }
    HeroInventory* Inventory() const { return hero ? hero->Inventory() : nullptr; }
    HeroWallet* Wallet() const { return user ? user->Wallet() : nullptr; }
    void SetWallet(std::unique_ptr<HeroWallet> v) { user->SetWallet(std::move(v)); }
    HeroProgress* Progress() const { return user ? user->Progress() : nullptr; }
    void SetProgress(std::unique_ptr<HeroProgress> v) { user->SetProgress(std::move(v)); }
    HeroQuest* Quest() const { return user ? user->Quest() : nullptr; }
    void SetQuest(std::unique_ptr<HeroQuest> v) { user->SetQuest(std::move(v)); }
    HeroTracking* Tracking() const { return user ? user->Tracking() : nullptr; }
    void SetTracking(std::unique_ptr<HeroTracking> v) { user->SetTracking(std::move(v)); }
    HeroExtraObject* ExtraObject() const { return user ? user->ExtraObject() : nullptr; }
    void SetExtraObject(std::unique_ptr<HeroExtraObject> v) { user->SetExtraObject(std::move(v)); }
    HeroAchievement* Achievement() const { return user ? user->Achievement() : nullptr; }
    void SetAchievement(std::unique_ptr<HeroAchievement> v) { user->SetAchievement(std::move(v)); }
    const GlobalInfo* Global() const { return global.get(); }
    GlobalInfo* MutableGlobal() const { return global.get(); }

    std::unique_ptr<HeroInfo> hero;
    std::unique_ptr<UserInfo> user;
    std::unique_ptr<GlobalInfo> global;

private:
    struct Parsed {
        std::unique_ptr<HeroInfo> hero;
        std::unique_ptr<UserInfo> user;
        std::unique_ptr<GlobalInfo> global;
    };
    // Reads the three texts; for each that cannot be read, the reason (else empty).
    static Parsed Parse(const std::string& heroText, const std::string& userText, const std::string& globalText,
                        std::string reasons[3]);
    void Install(Parsed&& parsed);

    std::unique_ptr<Parsed> pending_;
};
