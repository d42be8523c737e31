#pragma once
// The rules of the quest board that its screen runs: the stack refilling on the game
// clock while the board is open, the repair of a far next time, taking quests into
// free slots, buying more quests for gems and claiming a finished quest.
#include <cstdint>

class HeroQuest;
class HeroWallet;
class Quest;
class QuestDataDictionary;

class QuestBoard {
public:
    // The stack size and cool-down the board uses, and the plain values the repair
    // uses whatever the board's upgrade flag says.
    struct Settings {
        int stack = 5;
        int cooldown = 600;
        int plainStack = 5;
        int plainCooldown = 600;
        int addCount = 1;
        int addCost = 0;
        // From the configuration, for the board's upgrade flag.
        static Settings For(const HeroQuest& board);
    };

    // Once per game-clock second: adds every cool-down that has passed since the next
    // stack time; a full stack keeps the next time at the clock. False when the
    // second was already handled.
    static bool RefillStack(HeroQuest& board, int64_t now, const Settings& settings);
    static bool RefillStack(HeroQuest& board, int64_t now);
    // Seconds to the next quest as the screen shows them.
    static int64_t TimeToNextQuest(const HeroQuest& board);

    // When the board is shown: a next time more than two plain cool-downs away is
    // brought to one plain cool-down from now and the user record is saved. True
    // when it was repaired.
    static bool RepairNextStackTime(HeroQuest& board, int64_t now, const Settings& settings);
    static bool RepairNextStackTime(HeroQuest& board, int64_t now);

    // Fills the empty and claimed slots, in slot order, as far as the stack goes,
    // with quests picked for the hero level. A pick without any candidate leaves its
    // slot as it was and costs no stack. Saves the user record when a quest was
    // taken. The number taken.
    static int TakeNewQuests(HeroQuest& board, int heroLevel, QuestDataDictionary& quests, const Settings& settings);
    static int TakeNewQuests(HeroQuest& board, int heroLevel);

    // Quests are bought addCount at a time for addCost, and only while all of them fit
    // under the stack size: the price shown is the price of what is added.
    static bool CanAddQuests(int stackRemaining, const Settings& settings);
    enum class AddResult { Added, NoRoom, NotEnoughGems };
    // Buys addCount more quests for addCost gems (taken from the wallet, then the
    // user record is saved). Changes nothing when they do not all fit or the wallet
    // holds fewer gems.
    static AddResult AddQuestsToStack(HeroQuest& board, HeroWallet& wallet, int64_t now, const Settings& settings);
    static AddResult AddQuestsToStack(HeroQuest& board, HeroWallet& wallet, int64_t now);

    enum class ClaimResult { Claimed, AlreadyClaimed, NotCompleted, NoQuest };
    // Pays a completed, unclaimed quest once (Quest::CompleteQuest saves the user
    // record); anything else pays nothing.
    static ClaimResult Claim(Quest* quest);

    // The game clock's current second (0 without a clock).
    static int64_t Now();
};
