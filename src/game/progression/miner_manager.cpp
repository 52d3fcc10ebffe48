/*
 * Works out from stored UTC times how many gems the miner holds and how much energy has come back,
 * so nothing has to run while the game is closed. Claim and SpendEnergy settle the balance and
 * move those times on.
 */
#include "game/progression/miner_manager.h"

#include <cmath>

#include "engine/os/app.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

double SecondsSince(int64_t ticks) { return WallClock::UtcNow().SecondsSince({ticks}); }

}  // namespace

bool MinerManager::IsActive() const {
    const MinerData& miner = Core::GameSettings->Miner;
    const PlayerBalance& balance = Core::Player->Balance();
    return SecondsSince(balance.MinerStart) <= double(miner.minerDurationSec) && balance.MinerTotalCollected < miner.totalMinerCrystals;
}

int MinerManager::CrystalsInside() const {
    const MinerData& miner = Core::GameSettings->Miner;
    const PlayerBalance& balance = Core::Player->Balance();
    const double mined = std::floor(SecondsSince(balance.MinerLastClaim) / miner.restorePeriodSec);
    // Caps the gems at what remains of the lifetime total: at 60 seconds a gem, 250 seconds give
    // 4, but with 3 left the result is 3.
    const double left = miner.totalMinerCrystals - double(balance.MinerTotalCollected);
    // Clamped as a double, since a claim time long past can give a number too big for int. A time
    // in the future gives a negative number, and so 0.
    return int(std::clamp(std::min(mined, left), 0.0, double(miner.maxMinerChest)));
}

double MinerManager::SecondsToNextCrystal() const {
    // With 60-second gems and 250 seconds gone, 4 are inside, and 5 * 60 - 250 leaves 50 seconds.
    return (CrystalsInside() + 1.0) * Core::GameSettings->Miner.restorePeriodSec - SecondsSince(Core::Player->Balance().MinerLastClaim);
}

void MinerManager::UpdateRestoreByType() {
    PlayerBalance& balance = Core::Player->Balance();
    const int64_t now = WallClock::UtcNow().ticks;
    balance.MinerStart = std::min(balance.MinerStart, now);
    balance.MinerLastClaim = std::min(balance.MinerLastClaim, now);
}

void MinerManager::Claim() {
    const MinerData& miner = Core::GameSettings->Miner;
    PlayerBalance& balance = Core::Player->Balance();
    const int crystals = CrystalsInside();
    if (crystals == 0) return;
    Reward(RewardType::MoneyHard, crystals).Take(true, "miner", false);
    balance.MinerTotalCollected += crystals;
    // The gem that is half mined carries over, unless the miner stood still at a full chest.
    const DateTime carriedOver = DateTime{balance.MinerLastClaim}.AddSeconds(double(crystals) * miner.restorePeriodSec);
    // Claiming 4 gems after 250 seconds at 60 a gem moves the time on by 240, so 10 seconds stay
    // counted.
    balance.MinerLastClaim = (crystals == miner.maxMinerChest ? WallClock::UtcNow() : carriedOver).ticks;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

// Works on copies, and marks only what the balance really took: it may ignore the writes.
void EnergyManager::UpdateRestoreByType() {
    const EnergyData& rules = Core::GameSettings->Energy;
    PlayerBalance& balance = Core::Player->Balance();
    const DateTime now = WallClock::UtcNow();
    const int before = balance.Energy();
    const bool firstTime = balance.LastEnergyRestoreTime() == 0;
    int energy = firstTime ? rules.maxEnergy : before;
    DateTime restored = firstTime ? now : std::min(DateTime{balance.LastEnergyRestoreTime()}, now);
    // Pays for periods one by one: with 600-second periods and 1,500 seconds gone, two rounds
    // leave 300 seconds for later. Energy already above the maximum skips the loop and is kept.
    while (energy < rules.maxEnergy && now.SecondsSince(restored) > rules.restorePeriodSec) {
        energy = std::min(energy + rules.restoreEnergyByPeriod, rules.maxEnergy);
        restored = restored.AddSeconds(rules.restorePeriodSec);
    }
    balance.SetEnergy(energy);
    balance.SetLastEnergyRestoreTime(restored.ticks);
    if (balance.Energy() != before) Core::Player->CallOnChanged(PlayerDataField::Balance);
}

bool EnergyManager::SpendEnergy() {
    const EnergyData& rules = Core::GameSettings->Energy;
    PlayerBalance& balance = Core::Player->Balance();
    const bool wasFull = balance.Energy() == rules.maxEnergy;
    if (!Core::Player->SpendMoney(MoneyType::Energy, rules.energyPerGame, "PlayGame", "PlayGame")) return false;
    if (wasFull && balance.Energy() < rules.maxEnergy) {
        // The restore time is not moved on while energy is full, so the wait has to start here;
        // otherwise the time spent full would count at once as restored energy.
        balance.SetLastEnergyRestoreTime(WallClock::UtcNow().ticks);
        Core::Player->CallOnChanged(PlayerDataField::Balance);
    }
    return true;
}

}  // namespace ferro
