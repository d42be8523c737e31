#pragma once
// The arena mode of the fight popup. The fight is decided before anything shows: the
// opponent's snapshot is rebuilt, both heroes are bound and the fight is simulated at
// once from a random seed; the seed and the winner go to the server (through the
// reporter the arena hands over), and only on its answer is the same seed replayed on
// screen. The result shown (sign, win counter,
// sounds, the opener's callback) is the one posted, even where the replay, which
// regenerates hit points and ends a time-out differently, comes out otherwise.
#include <functional>
#include <memory>
#include <string>

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/ui/OnAction.h"
#include "platform/scene/Component.h"

class HeroCloudDataUnit;
class Image;
class PopupFighting;
class Text;

// The opponent as the arena hands it over: the other player and their hero's snapshot.
struct ArenaOpponent {
    std::string uid;
    std::string name;
    int level = 0;
    int heroClass = 0;
    std::string data;  // the hero snapshot text
};

// The server's answer to a posted fight: the sizes of both rating changes (the popup adds
// the signs), or the message to show when it was not taken.
struct ArenaFightAnswer {
    bool accepted = false;
    std::string error;
    int myRatingChange = 0;
    int theirRatingChange = 0;
};

// Reports a simulated fight (its seed and winner) and calls back with the answer once it
// arrives; the arena posts it to the game server.
using ArenaFightReporter = std::function<void(int seed, int winner, OnAction<const ArenaFightAnswer&> answered)>;

class PopupFighting_Arena : public Component {
public:
    PopupFighting_Arena();
    ~PopupFighting_Arena() override;

    HeroCombatInfoBuilder myHero;
    HeroCombatInfoBuilder oppHero;
    std::unique_ptr<HeroCloudDataUnit> oppHeroCloud;
    OnAction<bool> resultCallback;
    PopupFighting* root = nullptr;
    float combatSpeed = 1.0f;
    // The arena's fight time limit when the scene sets none; the game server fights
    // posted matches again with it.
    static constexpr float DEFAULT_TIME_LIMIT = 60.0f;
    float combatTimeLimit = DEFAULT_TIME_LIMIT;
    std::string sprite_arenaBG;
    Text* text_myMMR = nullptr;
    Text* text_oppMMR = nullptr;
    Image* image_myDamage = nullptr;
    Image* image_oppDamage = nullptr;
    Text* text_myDamage = nullptr;
    Text* text_oppDamage = nullptr;
    int combatSeed = 0;
    int winner = 0;
    ArenaOpponent opp;

    void Init();
    void SetRoot(PopupFighting* popup) { root = popup; }
    void Show();
    void SetCallback(OnAction<bool> callback) { resultCallback = std::move(callback); }
    // Simulates the fight and reports it through `report`. An opponent whose class is
    // unknown or whose snapshot cannot be read is refused before anything is simulated
    // or reported.
    void Fight(const ArenaOpponent& opponent, ArenaFightReporter report);
    void OnFightAnswered(const ArenaFightAnswer& answer);
    void OnUserConfirmMessage();
    void OnCombatFinish(bool isWin);

    // "<color=green>+{0}</color>" for a gain, "<color=red>{0}</color>" with the
    // negated size for a loss.
    static std::string GainText(int size);
    static std::string LossText(int size);
    // The two bars' fills from both sides' damage.
    static void DamageFills(int mine, int theirs, float& myFill, float& theirFill);

private:
    void ShowError(const std::string& message);
};
