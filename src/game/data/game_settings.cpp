/*
 * Loads the game-wide settings, fills the object pools of a match and maps leagues, qualities and
 * perks to texts, keys and colors. Load must come before Init, because the pools are made from the
 * template names it reads. Init spreads that work over several frames and finishes with the
 * chests. The lookups answer unknown values with an empty string or white instead of failing.
 */
#include "game/data/game_settings.h"

#include "game/core/core.h"
#include "game/data/table_tools.h"
#include "game/localization/localization.h"

namespace ferro {
namespace {

// The number of copies applies to each template, not to the list as a whole: two names with 200
// copies ask for 400 objects.
void CreatePools(const std::vector<std::string>& templates, int copies) {
    for (const std::string& name : templates) Core::CreatePool(name, copies);
}

}  // namespace

void ControlSettings::Load(Fields& f) { f("inputMoveClamp", inputMoveClamp); }

void NetworkSettings::Load(Fields& f) {
    f("waitForPlayersTime", waitForPlayersTime);
    f("gameTime", gameTime);
}

void AdsSettings::Load(Fields& f) { f("ShowInstertialOnIslandFromLevel", ShowInstertialOnIslandFromLevel); }

void MinerData::Load(Fields& f) {
    ReadPositive(f, "totalMinerCrystals", totalMinerCrystals);
    ReadPositive(f, "minerDurationSec", minerDurationSec);
    ReadPositive(f, "maxMinerChest", maxMinerChest);
    ReadPositive(f, "restorePeriodSec", restorePeriodSec);
    f("restoreCrystalsByPeriod", restoreCrystalsByPeriod);
}

void EnergyData::Load(Fields& f) {
    f("EnableEnergy", EnableEnergy);
    ReadPositive(f, "maxEnergy", maxEnergy);
    ReadPositive(f, "restorePeriodSec", restorePeriodSec);
    ReadPositive(f, "restoreEnergyByPeriod", restoreEnergyByPeriod);
    f.Require("energyPerGame", energyPerGame);
    f.Require("AdsReward", AdsReward);
    f.Require("LevelUpReward", LevelUpReward);
}

void GameSettings::Load(Fields& f) {
    f.Require("AndroidStoreLink", AndroidStoreLink);
    f.Require("ItuneStoreLink", ItuneStoreLink);
    f.Require("ElementsLevels", ElementsLevels);
    f.Require("Icons", Icons);
    f.Require("Audio", Audio);
    f.Require("Bots", Bots);
    f.Require("Templates", Templates);
    f.Require("KillEffects", KillEffects);
    f.Require("Offers", Offers);
    f.Require("Chests", Chests);
    f.Require("Energy", Energy);
    f.Require("Miner", Miner);
    // Read through ReadTable, unlike the neighboring settings, which are taken as plain fields.
    ReadTable(f, "ArenaBots", ArenaBots);
    f("Control", Control);
    f("Network", Network);
    f("Ads", Ads);
    f("spellsRewardsKills", spellsRewardsKills);
}

// Each wait ends a batch, so that creating the pools does not fall into one long frame. Whoever
// starts this must let it run to its end before relying on the pools or the chests.
Routine GameSettings::Init() {
    // Cleared before the first wait, so a value set earlier does not survive Init, while one set
    // during the later frames does.
    DebugWithoutBots = false;
    co_await NextFrame();
    // By far the largest count per template, which is why this batch has a frame of its own.
    CreatePools(Templates.pointTemplates, 200);
    co_await NextFrame();
    CreatePools(Templates.weaponLevelEffects, 0);
    co_await NextFrame();
    CreatePools(Templates.explosions, 3);
    co_await NextFrame();
    Core::CreatePool(Templates.fireAreaSquare, 3);
    Core::CreatePool(Templates.fireAreaCircle, 3);
    Core::CreatePool(Templates.gemPickUpFX, 3);
    Core::CreatePool(Templates.healthItem, 5);
    Core::CreatePool(Templates.lightning, 1);
    Core::CreatePool(Templates.magicWallTemplate, 1);
    Core::CreatePool(Templates.portalCrystal, 5);
    co_await NextFrame();
    CreatePools(Templates.punchEffects, 3);
    Core::CreatePool(Templates.rotatingWeapon, 0);
    co_await NextFrame();
    Chests.Init();
}

// Decided when the program is built: a build for anything but Android gets the other link.
const std::string& GameSettings::AppStoreLink() const {
#ifdef __ANDROID__
    return AndroidStoreLink;
#else
    return ItuneStoreLink;
#endif
}

std::string GameSettings::GetLeagueLocalization(int leagueId) {
    constexpr std::array kKeys = {"bronze_league_name", "silver_league_name", "gold_league_name"};
    // The position in the list is the league id, so the order of the keys matters: 0 is bronze and
    // 2 is gold. The cast turns a negative id into a huge one, so -1 and 3 both give an empty
    // string.
    return size_t(leagueId) < kKeys.size() ? Localization::Get(kKeys[size_t(leagueId)]) : "";
}

// The keys count from 1 while the enum counts from 0, so q1 gives "quality_1". The caller still
// has to translate the result.
std::string GameSettings::GetQualityLocalization(Quality q) { return fmt::format("quality_{}", int(q) + 1); }

// The index is checked first, so a value outside the enum gives white rather than a read past the
// colors.
Color GameSettings::GetQualityColor(Quality q) const { return size_t(q) < kQualityCount ? Icons.qualityColors[size_t(q)] : kWhite; }

// NeedPerkFeatureDescription takes an empty result to mean that there is nothing to describe. A
// new perk that raises a statistic therefore needs a case here, or it is treated as having no
// description.
std::string GameSettings::GetPerkFeatureName(PerkType perkType) {
    using enum PerkType;
    switch (perkType) {
        case ThrowDistance: return "equip_bonus_distance";
        case BulletSpeed: return "equip_bonus_bulletspeed";
        case ReloadSpeed: return "equip_bonus_reloadspeed";
        case BulletSize: return "equip_bonus_size";
        case MoveSpeed: return "equip_bonus_speed";
        case ExtraBullet: return "equip_bonus_axesnumber";
        case FiremodeSides: return "equip_bonus_firemode_sides";
        case FiremodeBack: return "equip_bonus_firemode_back";
        case BulletPoison: return "equip_bonus_poison";
        case MaxHealth: return "equip_bonus_health";
        case Damage: return "equip_bonus_damage";
        case CritChance: return "equip_bonus_critchance";
        case Punch: return "equip_bonus_punch";
        case RotatingWeapon1: return "equip_bonus_weaponsnumber";
        case BonusGold: return "equip_bonus_gold_bonus";
        // Both experience perks share one text, so the key alone does not tell them apart.
        case BonusExp:
        case BonusInGameExp: return "equip_bonus_exp_bonus";
        case HealOverTime: return "equip_bonus_healthpersecond";
        case LowerDamageFromWeapons: return "equip_bonus_blockdamage_weapons";
        case LowerDamageFromPunches: return "equip_bonus_blockdamage_punch";
        case LowerDamageFromTraps: return "equip_bonus_blockdamage_traps";
        case LowerDamageFromPoison: return "equip_bonus_blockdamage_poison";
        default: return "";
    }
}

}  // namespace ferro
