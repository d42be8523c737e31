#pragma once
// The arena's referee: it fights a posted match again from the two published heroes
// and the match's seed, with the game's own fight code and the data the game loads,
// and checks a hero before it is published. The game's engine is single-threaded (as
// in the game, one thread runs it): it lives on one thread of the referee's own,
// which loads the data at start and then runs every job; callers wait for theirs.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "ArenaRefight.h"

class ArenaReferee {
public:
    using Hero = ArenaRefight::StoredHero;

    // dataDir: the game's data folder, loaded on the referee's thread at once.
    explicit ArenaReferee(std::string dataDir);
    ~ArenaReferee();
    ArenaReferee(const ArenaReferee&) = delete;
    ArenaReferee& operator=(const ArenaReferee&) = delete;

    // Waits for the data; false with the loader's message.
    bool Ready(std::string* why = nullptr);

    // Why a hero may not be published (its distributed attribute points exceed what
    // its level gives), or none.
    std::optional<std::string> Refusal(const Hero& hero);
    // 1 when the attacker won, 2 otherwise (as the game posts it), 0 when either hero
    // cannot be rebuilt (unknown class, unreadable snapshot).
    int Fight(const Hero& attacker, const Hero& defender, int seed);

private:
    void Loop();
    void Run(std::function<void()> job);

    std::string dataDir_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool loaded_ = false;
    std::string loadError_;
    bool stopping_ = false;
    std::thread thread_;
};
