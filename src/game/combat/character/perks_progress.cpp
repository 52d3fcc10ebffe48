/*
 * Keeps a fighter's health, experience, level and perk levels for a battle. Experience raises
 * gameLevel, which decides both the next target and whether a random perk is an element. Perk
 * levels live in one array; the spell's elements and the cached shot delay are derived from it and
 * have to be refreshed whenever it changes. Upgrade does this before it tells its listeners.
 */
#include "game/combat/character/perks_progress.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"

namespace ferro {
namespace {

constexpr size_t kSpellElements = 3;
constexpr float kMaxHealthPerPerkLevel = 1.25f;
constexpr int kHealthPerLevel = 10;

constexpr float kFirstLevelExp = 100;
constexpr float kExpGrowth = 50;

// How steeply the experience needed for a level grows in this match.
float ExpExponent() {
    // An arena's own world data takes precedence; the constants below serve when there is none,
    // and for the other modes.
    const GameMode mode = GameCore::TargetGameMode;
    if (mode == GameMode::Arena && GameCore::ArenaManager && GameCore::ArenaManager->worldData) {
        return GameCore::ArenaManager->worldData->expModificator;
    }
    return mode == GameMode::Arena || mode == GameMode::BattleRoyale ? 0.5f : 0.8f;
}

// Level 0 gives 1, and level 2 gives 1.25 * 1.25 = 1.5625.
float MaxHealthFactor(int perkLevel) {
    return std::pow(kMaxHealthPerPerkLevel, float(perkLevel));
}

std::string Percent(float value) {
    return fmt::format("{}%", RoundToInt(value * 100));
}

}  // namespace

// Both health fields read config before it is moved from, because they are declared ahead of
// charConfig in the class. Moving charConfig above them would break this.
PerksProgress::PerksProgress(CharConfig config)
    : id(nextId++), health(config.baseHealth), maxHealth(config.baseHealth), charConfig(std::move(config)) {
    shotDelayWithPerk = GetPerkValue(PerkType::ReloadSpeed);
}

float PerksProgress::GetPerkValue(PerkType type) const {
    return Core::GameData->Perks.GetPerk(type).ValueByUpgradeFloat(GetPerkLevel(type));
}

float PerksProgress::GetPerkValueFactor(PerkType type) const {
    const PerkData& perk = Core::GameData->Perks.GetPerk(type);
    float factor = 1;
    // Level 0 counts too: values of 1, 1.2 and 1.2 at level 2 give 1.44.
    for (int level = 0; level <= GetPerkLevel(type); ++level) factor *= perk.ValueByUpgradeFloat(level);
    return factor;
}

std::string PerksProgress::GetValueForUI(PerkType perk, const Character& forChar) const {
    using enum PerkType;
    if (perk == None) return "";
    const float value = GetPerkValue(perk);
    const int level = GetPerkLevel(perk);
    switch (perk) {
        // A shorter delay reads as a higher speed: 0.8 is shown as 120%.
        case ReloadSpeed: return Percent(2 - value);
        case MoveSpeed: return std::to_string(RoundToInt(forChar.charConfigs.moveSpeed * 100 + value * 100));
        case ExtraBullet: return std::to_string(level + 1);
        case BulletPoison:
        case Punch: return std::to_string(TruncateToInt(value));
        case MaxHealth: return Percent(MaxHealthFactor(level));
        case Damage: return Percent(GetPerkValueFactor(Damage));
        case RotatingWeapon1: return std::to_string(level);
        case HealOverTime: return fmt::format("{}", value);
        case Removed1:
        case BulletPlayersPenetration:
        case BulletObstaclesPenetration:
        case BulletPlayerRebound:
        case BulletObstaclesRebound:
        case BulletWithAimAssist:
        case BulletElectric:
        case Explosion: return "";
        // This depends on the order of the enum: a perk without a case of its own shows a
        // percentage up to LowerDamageFromPoison and nothing after it. Mind this when adding a
        // perk type.
        default: return perk <= LowerDamageFromPoison ? Percent(value) : "";
    }
}

const std::vector<const ElementData*>& PerksProgress::GetElements() {
    // Cuts the stored list itself. The perk levels are untouched, so the next updateElemets builds
    // the full list again before it is cut anew.
    if (elements.size() > kSpellElements) elements.resize(kSpellElements);
    return elements;
}

void PerksProgress::updateElemets() {
    elements.clear();
    for (const ElementData* element : Core::GameData->Perks.Elements) {
        // An element appears once per level. With ids 1 and 4 both at level 2 the sorted list is
        // 1, 1, 4, 4, and the spell gets 1, 1, 4.
        elements.insert(elements.end(), size_t(GetPerkLevel(element->type)), element);
    }
    std::ranges::sort(elements, {}, &ElementData::id);
}

void PerksProgress::Upgrade(PerkType type, bool fromLevelUp) {
    const int level = ++progress[size_t(type)];
    shotDelayWithPerk = GetPerkValue(PerkType::ReloadSpeed);
    updateElemets();
    onUpgraded.Raise(type, level, fromLevelUp);
}

void PerksProgress::AddRandomPerk() {
    PerksData& perks = Core::GameData->Perks;
    // Looks at the present gameLevel, so callers that raise the level must do so before they ask
    // for the perk.
    const bool elementLevel = std::ranges::count(Core::GameSettings->ElementsLevels, gameLevel) > 0;
    Upgrade(elementLevel ? Random::Pick(perks.Elements)->type : perks.GetRandomPerk(*this).type, false);
}

int PerksProgress::targetExp() const {
    // Level 0 needs 100 and level 1 needs 150 under any exponent; level 4 needs 200 with an
    // exponent of 0.5.
    return RoundToInt(std::pow(float(gameLevel), ExpExponent()) * kExpGrowth + kFirstLevelExp);
}

int PerksProgress::AddExp(int exp, const Character& owner, bool hidden) {
    if (!GameCore::IsHere()) return 0;
    gameExp += TruncateToInt(GetPerkValue(PerkType::BonusInGameExp) * float(exp));
    int levels = 0;
    for (; gameExp >= targetExp(); ++levels) {
        // Subtract before raising the level, since targetExp depends on it. From level 0, 260
        // points pay 100 and then 150, which gives two levels and leaves 10 towards the third.
        gameExp -= targetExp();
        ++gameLevel;
        if (owner.isBot() || hidden) AddRandomPerk();
    }
    return levels;
}

void PerksProgress::SetGameLevel(int level) {
    while (gameLevel < level) {
        ++gameLevel;
        AddRandomPerk();
    }
}

void PerksProgress::updateMaxHealth() {
    const bool alive = health > 0;
    // The share has to be taken before maxHealth is overwritten. With a base of 100, level 5 and
    // one MaxHealth perk, the new maximum is 150 * 1.25 = 187.5, cut to 187, and a half-healthy
    // character gets 93.
    const float fraction = alive ? float(health) / float(maxHealth) : 0;
    const float base = float(charConfig.baseHealth + kHealthPerLevel * gameLevel);
    maxHealth = std::max(1, TruncateToInt(MaxHealthFactor(GetPerkLevel(PerkType::MaxHealth)) * base));
    // Rounding down must not kill: that would be a death that nobody hears of.
    health = alive ? std::max(1, TruncateToInt(fraction * float(maxHealth))) : 0;
}

// Takes over the id, so both objects count as the same fighter. charConfig stays this object's
// own, and a later updateMaxHealth works from its base health.
void PerksProgress::CopyFrom(const PerksProgress& from) {
    id = from.id;
    health = from.health;
    maxHealth = from.maxHealth;
    gameExp = from.gameExp;
    gameLevel = from.gameLevel;
    adsRespawnTaken = from.adsRespawnTaken;
    hardRespawnsTaken = from.hardRespawnsTaken;
    for (size_t type = 0; type < progress.size(); ++type) {
        progress[type] = from.progress[type];
        // Raised for each perk type, those at level 0 included, so listeners must cope with a
        // level of 0.
        onUpgraded.Raise(PerkType(type), progress[type], false);
    }
    updateElemets();
    shotDelayWithPerk = GetPerkValue(PerkType::ReloadSpeed);
}

}  // namespace ferro
