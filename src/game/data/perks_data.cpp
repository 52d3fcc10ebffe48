/*
 * Loads and checks the perk table, indexes it by type and draws the perk offered at a battle
 * level-up. Load must run first and Init after it, since Init stores pointers into the loaded
 * vector; changing that vector later calls for another Init. Draw filters the perks available in
 * game by the fighter's progress and then makes a weighted choice.
 */
#include "game/data/perks_data.h"

#include "engine/assets/fields.h"
#include "game/data/table_tools.h"

namespace ferro {
namespace {

// A throw either passes through a thing or bounces off it.
PerkType Rival(PerkType type) {
    using enum PerkType;
    // Each pair is listed both ways, because Draw asks from the side of the candidate: whichever
    // of the two was taken first blocks the other.
    switch (type) {
        case BulletObstaclesPenetration: return BulletObstaclesRebound;
        case BulletObstaclesRebound: return BulletObstaclesPenetration;
        case BulletPlayersPenetration: return BulletPlayerRebound;
        case BulletPlayerRebound: return BulletPlayersPenetration;
        default: return None;
    }
}

}  // namespace

void PerkData::Load(Fields& f) {
    f.Require("id", id);
    f.Require("type", type);
    f("title", title);
    f("icon", icon);
    f("bg", bg);
    // Falls back on the large icon, which must therefore be read before this.
    iconSmall = f.Get("iconSmall", icon);
    f("upgrades", upgrades);
    f("minLevel", minLevel);
    f("weight", weight);
    f("availableInGame", availableInGame);
    f("reloadTime", reloadTime);
}

float PerkData::ValueByUpgradeFloat(int upgradeIndex) const {
    // With three values, index 5 gives the third and -1 the first. The empty case is split off
    // because the clamp needs at least one entry.
    return upgrades.empty() ? 0 : upgrades[size_t(std::clamp(upgradeIndex, 0, int(upgrades.size()) - 1))];
}

void PerksData::Load(Fields& f) {
    f.Require("Elements", elementsTypes);
    f.Require("DefaultPerk", defaultType);
    ReadUnique(f, "Perks", Perks, &PerkData::id);
    // The index holds one record per type, so a second one would silently replace the first.
    RequireUnique(f.Need("Perks"), Perks, &PerkData::type);
    for (int type = 1; type < kPerkTypeCount; ++type) {
        if (!FindBy(Perks, &PerkData::type, PerkType(type))) f.Fail(fmt::format("there is no perk {}", EnumName(PerkType(type))));
    }
}

// The lists are cleared so that a repeated call does not double them. The index by type is filled
// before the elements and the default perk, which are looked up through it.
void PerksData::Init() {
    GamePerks.clear();
    for (const PerkData& perk : Perks) {
        byType[size_t(perk.type)] = &perk;
        if (perk.availableInGame) GamePerks.push_back(&perk);
    }
    Elements.clear();
    for (const PerkType type : elementsTypes) Elements.push_back(&GetPerk(type));
    DefaultPerk = &GetPerk(defaultType);
}

bool PerksData::IsElement(PerkType type) const { return Contains(elementsTypes, type); }

const PerkData& PerksData::GetPerk(PerkType type) const {
    // Still null before Init, so an early call throws.
    const PerkData* perk = byType[size_t(type)];
    if (!perk) throw AssetError(fmt::format("Data/PerksData.json: there is no perk {}", EnumName(type)));
    return *perk;
}

const PerkData& PerksData::GetPerk(int id) const {
    const PerkData* perk = FindBy(Perks, &PerkData::id, id);
    if (!perk) throw AssetError(fmt::format("Data/PerksData.json: there is no perk with the id {}", id));
    return *perk;
}

const PerkData& PerksData::Draw(int gameLevel, const std::function<int(PerkType)>& levelOf, std::span<const PerkData* const> exceptPerks) const {
    std::vector<const PerkData*> availablePerks, exceptedPerks;
    for (const PerkData* perk : GamePerks) {
        // A perk with three values is offered at levels 0, 1 and 2, and one without values never.
        if (perk->minLevel > gameLevel || levelOf(perk->type) >= int(perk->upgrades.size())) continue;
        if (const PerkType rival = Rival(perk->type); rival != PerkType::None && levelOf(rival) > 0) continue;
        (Contains(exceptPerks, perk) ? exceptedPerks : availablePerks).push_back(perk);
    }
    if (availablePerks.empty()) availablePerks = exceptedPerks;
    // The default perk ignores the filters above, so a level-up gets a perk even when all are used
    // up.
    return availablePerks.empty() ? *DefaultPerk : **WeightedRandomization::Choose(availablePerks);
}

}  // namespace ferro
