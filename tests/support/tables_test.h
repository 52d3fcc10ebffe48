#pragma once

#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"
#include "platform/local_services.h"
#include "support/core_test.h"

namespace ferro {

// A test with the hub, the game's real tables, a fresh profile and the local services, but no start-up or screens.
// It can own subscriptions.
class TablesTest : public CoreTest, public Tracked {
protected:
    TablesTest() { LoadTables(); }
    // The data folder goes with the test, so the last save must be on disk first.
    ~TablesTest() override { Player().WaitForLocalSave(); }

    // Quits and comes back to the same point, on the same data folder. The profile is fresh until it is loaded.
    void Restart();
    // Runs a routine to its end and gives the game time that it took.
    double RunToEnd(Routine routine);

    static PlayerData& Player() { return *Core::Player; }
    static PlayerBalance& Balance() { return Core::Player->Balance(); }

    std::unique_ptr<LocalServices> services;
    std::vector<Reward> popups;  // what the reward popup was asked to show

private:
    void LoadTables();
};

}  // namespace ferro
