/*
 * Fills the Core hub by hand with the profile, the tables and the managers, and steps the engine
 * for the tests. LoadTables does the filling, Restart tears the hub down and fills it again on the
 * same data folder, and RunToEnd runs frames until a routine has finished.
 */
#include "support/tables_test.h"

#include "engine/scene/clock.h"
#include "game/core/time_manager.h"
#include "game/profile/profile_news.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"

namespace ferro {
namespace {

// The flag is shared, so it is still there for the routine to set when RunToEnd has given up
// waiting and returned.
Routine RunAndTell(Routine routine, std::shared_ptr<bool> ended) {
    co_await routine;
    *ended = true;
}

}  // namespace

void TablesTest::LoadTables() {
    services = std::make_unique<LocalServices>();
    Core::Player = std::make_shared<PlayerData>();
    Core::Player->SetDefaults();
    Core::Player->Init();
    Core::LoadDesignAssets();
    RunToEnd(Core::GameData->Init());
    Core::WeaponsData->Init();
    Core::GameSettings->Chests.Init();
    Core::Time = Core::CreateInstance<TimeManager>();
    Core::Time->Init();
    Core::Quests = Core::CreateInstance<QuestsManager>();
    Core::EnergyManager = Core::CreateInstance<EnergyManager>();
    Core::MinerManager = Core::CreateInstance<MinerManager>();
    ProfileNews::onRewardShown.Subscribe(Core::Instance.Get(),
                                         [this](const Reward& reward) { popups.push_back(reward); });
}

void TablesTest::Restart() {
    // A save still pending when the engine quits could be missing from the next load.
    Player().WaitForLocalSave();
    RestartEngine();
    services.reset();
    CreateCore();
    LoadTables();
}

double TablesTest::RunToEnd(Routine routine) {
    const double start = Clock::Now();
    const auto ended = std::make_shared<bool>(false);
    Core::StartRoutineGlobal(RunAndTell(std::move(routine), ended));
    EXPECT_TRUE(RunUntil([&] { return *ended; }));
    return Clock::Now() - start;
}

}  // namespace ferro
