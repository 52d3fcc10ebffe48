#pragma once

#include "engine/scene/component.h"

namespace ferro {

// The bought miner fills a chest with gems by the device's clock, up to the chest's size, for a limited time and
// up to a lifetime total. The chest starts full.
class MinerManager : public Component {
public:
    bool IsActive() const;
    int CrystalsInside() const;
    // Until the next gem; meaningless while the chest is full.
    double SecondsToNextCrystal() const;

    // Pulls back times that a clock set back has left in the future.
    void UpdateRestoreByType();
    // Pays out the chest.
    void Claim();
};

// The rules of energy as the price of a run, for when EnergyData::EnableEnergy is set.
class EnergyManager : public Component {
public:
    // Adds the energy that has come back since the last call.
    void UpdateRestoreByType();
    // Pays for one run.
    bool SpendEnergy();
};

}  // namespace ferro
