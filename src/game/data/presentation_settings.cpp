/*
 * Loads the sounds, icons, effect colors and object templates that present the game, and looks
 * them up by quality, quest, world, reward or kill effect. Lookups into these tables give an empty
 * string or white when nothing fits, so a gap in the data shows as a missing picture or a plain
 * color and does not stop the game. Hit sounds and punch effects are picked at random on each
 * call.
 */
#include "game/data/presentation_settings.h"

#include "game/data/table_tools.h"

namespace ferro {

void AudioSettings::Load(Fields& f) {
    f("LobbyClips", LobbyClips);
    f("BattleClips", BattleClips);
    // This list and the four after it go through ReadFilled, while the music clips above are read
    // as ordinary fields.
    ReadFilled(f, "Clicks", Clicks);
    ReadFilled(f, "PopupShow", PopupShow);
    ReadFilled(f, "PopupHide", PopupHide);
    ReadFilled(f, "Punches", Punches);
    ReadFilled(f, "HitSounds", HitSounds);
    f.Require("WeaponChoose", WeaponChoose);
    f.Require("Upgrade", Upgrade);
    f.Require("Reward", Reward);
    f.Require("ClickPlay", ClickPlay);
    f.Require("LevelUp", LevelUp);
    f.Require("ChestOpen", ChestOpen);
    f.Require("ChestShow", ChestShow);
    f.Require("CollectGem", CollectGem);
    f.Require("AddExp", AddExp);
    f.Require("Death", Death);
    f.Require("Respawn", Respawn);
    f.Require("PoisonHit", PoisonHit);
    f.Require("CandyPoisonHit", CandyPoisonHit);
    f.Require("FireDot", FireDot);
    f.Require("AttackDashSFX", AttackDashSFX);
    f.Require("BuffSFX", BuffSFX);
    f.Require("CircleAttackSFX", CircleAttackSFX);
    f.Require("DashSFX", DashSFX);
    f.Require("FrostbiteSFX", FrostbiteSFX);
    f.Require("MeleeAttackSFX", MeleeAttackSFX);
    f.Require("ShieldSFX", ShieldSFX);
}

// Picks anew on each call, so a caller that needs the same sound twice must keep the result. There
// is no check for an empty list here; the method relies on HitSounds having an entry.
const std::string& AudioSettings::HitSound() const { return Random::Pick(HitSounds); }

void QuestIconData::Load(Fields& f) {
    f.Require("type", type);
    f.Require("icon", icon);
}

void WorldIconData::Load(Fields& f) {
    f.Require("worldId", worldId);
    f.Require("icon", icon);
}

void UIIcons::Load(Fields& f) {
    f.Require("SoftMoneySmall", SoftMoneySmall);
    f.Require("SoftMoneyBig", SoftMoneyBig);
    f.Require("HardMoneySmall", HardMoneySmall);
    f.Require("HardMoneyBig", HardMoneyBig);
    f.Require("MedkitBig", MedkitBig);
    f.Require("PortalCrystals", PortalCrystals);
    f.Require("Key1Icon", Key1Icon);
    f.Require("Key2Icon", Key2Icon);
    f.Require("Energy", Energy);
    f.Require("leaguesBg", leaguesBg);
    f.Require("EmptyInventoryCell", EmptyInventoryCell);
    f.Require("ChestClosed", ChestClosed);
    f.Require("ChestOpened", ChestOpened);
    f.Require("WorldsIcons", WorldsIcons);
    // Quest types must be unique, because GetQuestIcon answers with a single row for a type.
    ReadUnique(f, "QuestIcons", QuestIcons, &QuestIconData::type);
    // The keys count from 1 and the arrays from 0: index 0 reads "q1Bg" and "Quality1Color", index
    // 4 reads "q5Bg" and "Quality5Color". Raising kQualityCount makes two more keys required for
    // each added quality.
    for (size_t q = 0; q < kQualityCount; ++q) {
        f.Require(fmt::format("q{}Bg", q + 1), qualityBgs[q]);
        f.Require(fmt::format("Quality{}Color", q + 1), qualityColors[q]);
    }
}

// Returns a copy, since the empty string for an unknown quality has no stored text to refer to. A
// negative value becomes a huge index and takes the same way out.
std::string UIIcons::GetBackgroundByQuality(Quality quality) const { return size_t(quality) < qualityBgs.size() ? qualityBgs[size_t(quality)] : ""; }

std::string UIIcons::GetQuestIcon(QuestType type) const {
    const QuestIconData* row = FindBy(QuestIcons, &QuestIconData::type, type);
    // A quest type without a row is not an error at loading; it only shows up here, as an empty
    // name.
    return row ? row->icon : "";
}

std::string UIIcons::GetWorldIcon(int worldId) const {
    const WorldIconData* row = FindBy(WorldsIcons, &WorldIconData::worldId, worldId);
    return row ? row->icon : "";
}

// Soft and hard money give their small icons; the big ones have to be read from the fields
// directly. Rewards that are not listed, such as heroes or cards, give an empty string, so callers
// must find a picture for those elsewhere.
std::string UIIcons::GetMoneyIcon(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::MoneySoft: return SoftMoneySmall;
        case RewardType::MoneyHard: return HardMoneySmall;
        case RewardType::Key1: return Key1Icon;
        case RewardType::Key2: return Key2Icon;
        case RewardType::PortalCrystals: return PortalCrystals;
        default: return "";
    }
}

void EffectColors::Load(Fields& f) {
    f.Require("type", type);
    f.Require("color", color);
}

// One color per effect at most, but nothing here demands a row for each effect, as GetColor fills
// the gaps.
void KillEffectSettings::Load(Fields& f) { ReadUnique(f, "colors", colors, &EffectColors::type); }

// The result is a key and not a finished text. An effect without a case gives an empty string, so
// a new one needs a line here as well as a row in the colors.
std::string KillEffectSettings::GetKey(EffectType type) const {
    switch (type) {
        case EffectType::DoubleKill: return "double_kill";
        case EffectType::TripleKill: return "triple_kill";
        case EffectType::MegaKill: return "megakill";
        case EffectType::Butcher: return "butcher";
        case EffectType::Bullseye: return "bullseye";
        default: return "";
    }
}

Color KillEffectSettings::GetColor(EffectType type) const {
    const EffectColors* row = FindBy(colors, &EffectColors::type, type);
    // White stands in for an effect that has no row.
    return row ? row->color : kWhite;
}

void TemplateSettings::Load(Fields& f) {
    // GameSettings::Init makes pools from many of these names, so they have to be loaded before it
    // runs.
    ReadFilled(f, "pointTemplates", pointTemplates);
    ReadFilled(f, "punchEffects", punchEffects);
    f("weaponLevelEffects", weaponLevelEffects);
    f("explosions", explosions);
    f.Require("gemPickUpFX", gemPickUpFX);
    f.Require("healthItem", healthItem);
    f.Require("rotatingWeapon", rotatingWeapon);
    f.Require("quadPowerUpEffect", quadPowerUpEffect);
    f.Require("fireAreaCircle", fireAreaCircle);
    f.Require("fireAreaSquare", fireAreaSquare);
    f.Require("lightning", lightning);
    f.Require("magicWallTemplate", magicWallTemplate);
    f.Require("portalCrystal", portalCrystal);
    f.Require("PlayerTemplate", PlayerTemplate);
    f.Require("BotTemplate", BotTemplate);
    f.Require("SummonTemplate", SummonTemplate);
}

// Draws from the same list that GameSettings::Init makes pools for, so whichever name comes up has
// had its pool requested. Like HitSound, it needs at least one entry.
const std::string& TemplateSettings::GetPunchEffect() const { return Random::Pick(punchEffects); }

}  // namespace ferro
