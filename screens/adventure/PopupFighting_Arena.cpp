/*
 * Fights another player's hero in two passes: a hidden simulation that fixes the winner, then a
 * visible replay of it. Fight binds both heroes to the CombatManager, simulates, and passes seed
 * and winner to the reporter; OnFightAnswered starts the replay if the answer is positive, and
 * OnCombatFinish shows the outcome when the replay ends. The members combatSeed, combatTimeLimit
 * and winner link these steps and must not change between them. A refusal at any step ends in
 * ShowError, whose confirmation closes the fight popup and opens the hub.
 */
#include "screens/adventure/PopupFighting_Arena.h"

#include <string>

#include "combat/CombatEvents.h"
#include "combat/CombatManager.h"
#include "core/PlugIns.h"
#include "core/managers/Managers.h"
#include "core/systems/GameSystem.h"
#include "core/ui/PopupDialog.h"
#include "core/ui/PopupDialog_Confirmation.h"
#include "core/ui/PopupLoading.h"
#include "core/ui/UISystem.h"
#include "model/data/HeroData.h"
#include "model/hero/HeroCloudDataUnit.h"
#include "model/hero/HeroStats.h"
#include "model/hero/HeroTracking.h"
#include "model/hero/quests/HeroQuest.h"
#include "model/records/UserManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "screens/adventure/FightSteps.h"
#include "screens/adventure/PopupAds.h"
#include "screens/adventure/PopupCombat.h"
#include "screens/adventure/PopupCombat_ExternalInfo.h"
#include "screens/adventure/PopupCombat_ParticipantUI.h"
#include "screens/adventure/PopupFighting.h"

namespace {
void SetActive(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// Defined here rather than in the header because the unique_ptr member needs the complete
// HeroCloudDataUnit to destroy it, and the header only declares that class.
PopupFighting_Arena::PopupFighting_Arena() = default;
PopupFighting_Arena::~PopupFighting_Arena() = default;

void PopupFighting_Arena::Init() {
    myHero = HeroCombatInfoBuilder();
    oppHero = HeroCombatInfoBuilder();
    oppHeroCloud = std::make_unique<HeroCloudDataUnit>();
    oppHeroCloud->CreateData();
    // Written as a negated comparison so that NaN falls back to the default too, along with zero
    // and negative limits.
    if (!(combatTimeLimit > 0.0f)) combatTimeLimit = DEFAULT_TIME_LIMIT;
}

// Has to run before the server's answer arrives: it blanks the rating texts that OnFightAnswered
// fills. Emptying texts and bars also keeps the last fight's figures from showing.
void PopupFighting_Arena::Show() {
    UISystem::TemporaryHidePanel(true);
    if (root) {
        SetActive(root->Object_Win(), false);
        SetActive(root->Object_Lose(), false);
    }
    for (Text* t : {text_myMMR, text_oppMMR, text_myDamage, text_oppDamage}) SetLabel(t, "");
    for (Image* i : {image_myDamage, image_oppDamage})
        if (i) i->SetFillAmount(0.0f);
}

std::string PopupFighting_Arena::GainText(int size) { return Str::Format("<color=green>+{0}</color>", size); }
// The size comes in positive and is negated here, so 12 becomes a red -12. The minus comes from
// the number itself, while GainText has to write its plus into the pattern.
std::string PopupFighting_Arena::LossText(int size) { return Str::Format("<color=red>{0}</color>", -size); }

// The side with more damage gets a full bar and the other its share of that: 50 against 200 gives
// 0.25 and 1. Equal totals, including 0 to 0, leave both bars full, and the tests for > 0 keep a
// zero from becoming the divisor. The casts matter, as integer division would turn each share
// below 1 into 0.
void PopupFighting_Arena::DamageFills(int mine, int theirs, float& myFill, float& theirFill) {
    myFill = theirFill = 1.0f;
    if (mine >= theirs) {
        if (mine > 0) theirFill = static_cast<float>(theirs) / static_cast<float>(mine);
    } else if (theirs > 0) {
        myFill = static_cast<float>(mine) / static_cast<float>(theirs);
    }
}

void PopupFighting_Arena::Fight(const ArenaOpponent& opponent, ArenaFightReporter report) {
    opp = opponent;
    winner = 0;
    // Covers a Fight without an earlier Init, since the snapshot is read into this object below.
    if (!oppHeroCloud) Init();
    UserManager* user = UserManager::Current();
    CombatManager* combat = CombatManager::Instance();
    // Everything the fight needs is checked before any state of the fighters changes, so the code
    // below uses these pointers untested. An empty report is refused as well, because calling an
    // empty std::function throws.
    if (!user || !user->Stats() || !user->Inventory() || !combat || !combat->LeftParticipant() ||
        !combat->RightParticipant() || !report) {
        Log::Error("An arena fight needs the hero and the fight scene");
        ShowError("The fight could not be prepared");
        return;
    }
    // Another player's hero: a class the game does not know or a snapshot that does not
    // read would be a half-built fighter, so this opponent cannot be fought.
    if (!oppHeroCloud->SetFromServer(opp.name, opp.level, opp.heroClass, opp.data)) {
        Log::Error("Arena opponent " + opp.uid + " refused: unknown class or unreadable hero");
        ShowError("This opponent's hero cannot be read");
        return;
    }
    oppHero.SetFromSnapshot(*oppHeroCloud);
    oppHero.BindDataToCombatParticipant(*combat->RightParticipant());

    HeroStats* stats = user->Stats();
    myHero.SetFromHero(*stats, *user->Inventory());
    myHero.BindDataToCombatParticipant(*combat->LeftParticipant());

    // The view is filled here but shown only in OnFightAnswered, so a fight the server turns down
    // never appears. Missing hero data gives empty icon and image names.
    if (PopupCombat* view = UISystem::GetPopup<PopupCombat>()) {
        const HeroData* mine = stats->GetHeroData();
        const HeroData* theirs = oppHeroCloud->heroData;
        if (PopupCombat_ParticipantUI* left = view->LeftSide()) {
            left->SetIcon(mine ? mine->Icon() : std::string());
            left->SetImage(mine ? mine->Image() : std::string());
            left->SetLevel(stats->HeroLevel());
        }
        if (PopupCombat_ParticipantUI* right = view->RightSide()) {
            right->SetIcon(theirs ? theirs->Icon() : std::string());
            right->SetImage(theirs ? theirs->Image() : std::string());
            right->SetLevel(oppHero.level);
        }
        if (PopupCombat_ExternalInfo* info = view->ExternalInfo()) {
            // The name was chosen by another player, so its markup is escaped to show as plain
            // text.
            info->SetName(EscapeRichText(opp.name));
            info->SetLevel(oppHero.level);
            info->SetIcon(theirs ? theirs->Icon() : std::string());
            info->SetCombatParcitipantInfo(combat->RightParticipant());
        }
    }

    UISystem::ShowPopup<PopupLoading>();
    combatSeed = FightSteps::DrawSeed();
    winner = combat->SimulateCombat(combatSeed, combatTimeLimit);
    // The answer may come after this popup is gone. The Ref then yields null, and the callback
    // only closes the loading popup, which would otherwise stay on top.
    Ref<PopupFighting_Arena> self(this);
    report(combatSeed, winner, [self](const ArenaFightAnswer& answer) {
        if (PopupFighting_Arena* popup = self.get())
            popup->OnFightAnswered(answer);
        else
            UISystem::ClosePopup<PopupLoading>();
    });
}

void PopupFighting_Arena::OnFightAnswered(const ArenaFightAnswer& answer) {
    if (!answer.accepted) {
        UISystem::ClosePopup<PopupLoading>();
        ShowError(answer.error);
        return;
    }
    UISystem::ClosePopup<PopupLoading>();
    if (PopupCombat* view = UISystem::ShowPopup<PopupCombat>()) view->DisableAttackTimes();
    if (root) root->SetShareObjectEnable(false);
    CombatManager* combat = CombatManager::Instance();
    if (combat) {
        Ref<PopupFighting_Arena> self(this);
        combat->SetCombatCallback([self](bool isWin) {
            if (PopupFighting_Arena* popup = self.get()) popup->OnCombatFinish(isWin);
        });
        // Takes the same seed and time limit as the simulation; combatSpeed goes into the replay
        // alone.
        combat->LoadCombat(combatSeed, combatSpeed, combatTimeLimit);
        combat->SetBackground(sprite_arenaBG);
    }
    if (root) root->PlayCombatMusic();
    const bool won = winner == CombatManager::ATTACKER_WIN;
    // The two sides get opposite signs: after a win with changes of 15 and 12 the texts read +15
    // for the player and -12 for the opponent.
    SetLabel(text_myMMR, won ? GainText(answer.myRatingChange) : LossText(answer.myRatingChange));
    SetLabel(text_oppMMR, won ? LossText(answer.theirRatingChange) : GainText(answer.theirRatingChange));
    UserManager* user = UserManager::Current();
    // Counts taking part, won or lost, once the server has accepted the fight. It is saved before
    // the replay ends, so leaving during the replay does not lose it.
    if (HeroQuest* quest = user ? user->Quest() : nullptr) quest->QuestCallback_ParticipateArena(won);
    if (Managers* m = GameSystem::Manager()) m->SaveIndividual<UserManager>();
}

void PopupFighting_Arena::ShowError(const std::string& message) {
    UISystem::ClosePopup<PopupLoading>();
    PopupDialog* dialog = UISystem::ShowPopup<PopupDialog>();
    if (!dialog) {
        Log::Error("Arena fight: " + message);
        return;
    }
    Ref<PopupFighting_Arena> self(this);
    // The message can come from the server's answer, hence the escaping. The callback holds a Ref
    // because the dialog may outlive this popup.
    dialog->ShowConfirmationDialog()
        .SetTitle("Error")
        .SetContent(EscapeRichText(message))
        .SetConfirmText("Ok")
        .SetCallback([self] {
            if (PopupFighting_Arena* popup = self.get()) popup->OnUserConfirmMessage();
        });
}

void PopupFighting_Arena::OnUserConfirmMessage() {
    // The fight popup hid the arena panel; the hub comes back in its place.
    if (root) root->Close();
    Routes::Open<Routes::Hub>();
}

void PopupFighting_Arena::OnCombatFinish(bool isWin) {
    // The posted result decides what the player is told; the replay only shows it.
    const bool won = winner == CombatManager::ATTACKER_WIN;
    if (won != isWin) Log::Info("Arena replay ended otherwise than the reported fight; the reported result is shown");
    // Undoes the hiding done in Show.
    UISystem::TemporaryHidePanel(false);
    UISystem::ClosePopup<PopupCombat>();
    if (root) {
        SetActive(root->Object_Win(), won);
        SetActive(root->Object_Lose(), !won);
        root->SetShareObjectEnable(true);
    }
    CombatManager* combat = CombatManager::Instance();
    // Without a CombatManager both totals are 0, and DamageFills then leaves both bars full.
    const int mine = combat ? combat->GetValue(CombatSide::ATTACKER, CombatEvents::TOTAL_DAMAGE_ALL) : 0;
    const int theirs = combat ? combat->GetValue(CombatSide::DEFENDER, CombatEvents::TOTAL_DAMAGE_ALL) : 0;
    SetLabel(text_myDamage, std::to_string(mine));
    SetLabel(text_oppDamage, std::to_string(theirs));
    float myFill = 1.0f, theirFill = 1.0f;
    DamageFills(mine, theirs, myFill, theirFill);
    if (image_myDamage) image_myDamage->SetFillAmount(myFill);
    if (image_oppDamage) image_oppDamage->SetFillAmount(theirFill);
    if (won) {
        UserManager* user = UserManager::Current();
        if (HeroTracking* tracking = user ? user->Tracking() : nullptr)
            tracking->AddValue(HeroTracking::TK_ARENA_WIN, 1);
        if (root) root->PlayWinSound();
        UISystem::ShowPopup<PopupAds>();
    } else if (root) {
        root->PlayLoseSound();
    }
    // Called last, when signs, texts and bars already show the result; it is optional, so it is
    // tested first.
    if (resultCallback) resultCallback(won);
}
