/*
 * Decides how many projectiles a throw has, where each starts and turns, and how hard it hits. A
 * Shotgun perk on the spell comes first, then Wave; only a spell with neither uses the thrower's
 * own perks.
 */
#include "game/combat/weapon/shot_pattern.h"

#include "engine/base/random.h"
#include "game/combat/character/perks_progress.h"
#include "game/data/spells_data.h"

namespace ferro {
namespace {

constexpr float kShotgunSpread = 9;
constexpr float kShotgunWidth = 0.75f;

constexpr float kPairOffset = 0.35f;
constexpr float kInnerOffset = 0.17f;
constexpr float kOuterOffset = 0.4f;
// The outer lanes drift this far sideways for each unit ahead.
constexpr float kOuterDrift = 0.2f;

void AddStandardLanes(const PerksProgress& progress, std::vector<ShotPattern::Lane>& lanes) {
    const int level = progress.GetPerkLevel(PerkType::ExtraBullet);
    const float factor = float(std::max(level, 1));
    const auto addPair = [&](float offset, float yaw, float damageFactor) {
        lanes.push_back({offset, yaw, damageFactor});
        lanes.push_back({-offset, -yaw, damageFactor});
    };

    // Level 0 gives one centre lane, level 1 a close pair, level 2 centre and outer pair, level 3
    // and up two pairs. The factor grows too: at level 3 each of the four lanes has 3.
    if (level == 0 || level == 2) {
        lanes.push_back({0, 0, factor});
    } else {
        addPair(level == 1 ? kPairOffset : kInnerOffset, 0, factor);
    }
    if (level >= 2) addPair(kOuterOffset, std::atan(kOuterDrift) * kRadToDeg, factor);
    if (progress.Has(PerkType::FiremodeSides)) addPair(0, 90, progress.GetPerkValue(PerkType::FiremodeSides));
    if (progress.Has(PerkType::FiremodeBack)) lanes.push_back({0, 180, progress.GetPerkValue(PerkType::FiremodeBack)});
}

}  // namespace

void ShotPattern::Build(const SpellData& spell, const PerksProgress& progress) {
    lanes.clear();
    isWave = false;
    if (const SpellPerk* shotgun = spell.GetPerkData(PerkType::Shotgun)) {
        // A fractional value rounds up: 2.5 gives three pellets.
        for (int i = 0; float(i) < shotgun->value; ++i) {
            const float yaw = Random::Range(-kShotgunSpread, kShotgunSpread);
            lanes.push_back({Random::Range(-kShotgunWidth, kShotgunWidth), yaw, shotgun->value2});
        }
    } else if (const SpellPerk* wave = spell.GetPerkData(PerkType::Wave)) {
        isWave = true;
        for (int i = 0; float(i) < wave->value; ++i) {
            // The fan starts at -value3 and stops one step short of +value3. Six lanes with 180
            // lie 60 degrees apart from -180 to 120, so no two coincide at the back.
            lanes.push_back({0, 2 * wave->value3 * float(i) / wave->value - wave->value3, wave->value2});
        }
    } else {
        AddStandardLanes(progress, lanes);
    }
}

}  // namespace ferro
