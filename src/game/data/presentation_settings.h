#pragma once

#include <map>

#include "engine/base/color.h"
#include "game/data/quests_data.h"

namespace ferro {

// The sounds that the game's code asks for by purpose. Of a list, one is picked at random.
struct AudioSettings {
    std::vector<std::string> LobbyClips, BattleClips;
    std::vector<std::string> Clicks, PopupShow, PopupHide;
    std::string WeaponChoose, Upgrade, Reward, ClickPlay, LevelUp;
    std::string ChestOpen, ChestShow, CollectGem, AddExp, Death, Respawn;
    std::vector<std::string> Punches, HitSounds;
    std::string PoisonHit, CandyPoisonHit, FireDot;
    std::string AttackDashSFX, BuffSFX, CircleAttackSFX, DashSFX, FrostbiteSFX, MeleeAttackSFX, ShieldSFX;

    void Load(Fields& f);

    const std::string& HitSound() const;
};

struct QuestIconData {
    QuestType type = QuestType::q_make_n_throws;
    std::string icon;

    void Load(Fields& f);
};

struct WorldIconData {
    int worldId = 0;
    std::string icon;

    void Load(Fields& f);
};

// The sprites and colours that several screens share. The lookups give an empty name when there is none.
struct UIIcons {
    std::string SoftMoneySmall, SoftMoneyBig, HardMoneySmall, HardMoneyBig, MedkitBig, PortalCrystals;
    std::array<std::string, kQualityCount> qualityBgs;  // "q1Bg" to "q5Bg"
    std::array<Color, kQualityCount> qualityColors;     // "Quality1Color" to "Quality5Color"
    std::vector<std::string> leaguesBg;
    std::string EmptyInventoryCell, ChestClosed, ChestOpened;
    std::vector<QuestIconData> QuestIcons;
    std::vector<WorldIconData> WorldsIcons;
    std::string Key1Icon, Key2Icon, Energy;

    void Load(Fields& f);

    std::string GetBackgroundByQuality(Quality quality) const;
    std::string GetQuestIcon(QuestType type) const;
    std::string GetWorldIcon(int worldId) const;
    std::string GetMoneyIcon(RewardType rewardType) const;
};

// The banners that a kill or a hit can raise.
enum class EffectType { DoubleKill, TripleKill, Butcher, Bullseye, Poison, MegaKill };

struct EffectColors {
    EffectType type = EffectType::DoubleKill;
    Color color;

    void Load(Fields& f);
};

struct KillEffectSettings {
    std::vector<EffectColors> colors;

    void Load(Fields& f);

    // A localization key; empty for Poison, which has no banner.
    std::string GetKey(EffectType type) const;
    Color GetColor(EffectType type) const;
};

// The templates of the objects that a match makes.
struct TemplateSettings {
    std::vector<std::string> pointTemplates, weaponLevelEffects, punchEffects, explosions;
    std::string gemPickUpFX, healthItem, rotatingWeapon, quadPowerUpEffect, fireAreaCircle, fireAreaSquare;
    std::string lightning, magicWallTemplate, portalCrystal;
    std::string PlayerTemplate, BotTemplate, SummonTemplate;

    void Load(Fields& f);

    const std::string& GetPunchEffect() const;
};

}  // namespace ferro
