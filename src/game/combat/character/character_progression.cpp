// Experience, levels, and what follows from a perk.
#include "game/audio/audio_manager.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/services/analytics.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Grants experience, raises levels and spreads the consequences. AddExp is the common path for
// kills and other gains, while SetGameLevel sets a level directly and offers no perks. Perk
// upgrades come back through onPerkUpgraded, which refreshes the values that combat and movement
// keep cached. Health changes are announced by one method, so listeners and the bar stay in step.
constexpr float kKillExp = 100;
constexpr int kTutorialKillExp = 20;

}  // namespace

// Rewards the killer by how far above them the victim stood.
void Character::AddKillExp(int victimLevel) {
    // Adding 1 avoids dividing by zero at level 0. Equal levels give 100; a victim of level 3
    // against a killer of level 0 gives sqrt(4) * 100 = 200, and the reverse gives 50.
    const float standing = float(victimLevel + 1) / float(perksProgress->gameLevel + 1);
    AddExp(GameCore::TutorialGame ? kTutorialKillExp : RoundToInt(kKillExp * std::sqrt(standing)));
}

void Character::AddExp(int exp) {
    if (IsSummon) return;
    // Several levels can come at once, and the player gets one perk choice for each. An amount of
    // 0 is useful as well: it still raises the experience event at the end.
    if (const int levels = perksProgress->AddExp(exp, *this, false); levels > 0) {
        updateMaxHealth();
        updateScale();
        GameCore::SetLevel(viewID, perksProgress->gameLevel);
        if (isMine()) {
            Core::Quests->Trigger(QuestType::q_reach_level, 1);
            Core::Audio->PlayUI(AudioManager::UISoundType::LevelUp);
            playerUI->PlayLevelUp();
            for (int i = 0; i < levels; ++i) Core::UI->choosePerk->Show();
        }
        onLevelUp.Raise();
    }
    onChangeExp.Raise(perksProgress->gameExp, perksProgress->targetExp(), perksProgress->gameLevel);
}

void Character::SetGameLevel(int level) {
    perksProgress->SetGameLevel(level);
    onLevelUp.Raise();
    updateMaxHealth();
    updateScale();
    GameCore::SetLevel(viewID, perksProgress->gameLevel);
}

void Character::SetHealthPercent(float percent) {
    // Any share above 0 leaves at least 1 health: 0.001 of 500 truncates to 0 and is lifted to 1.
    // Exactly 0 stays 0.
    perksProgress->health = std::max(percent > 0 ? 1 : 0, TruncateToInt(float(perksProgress->maxHealth) * percent));
    onChangeHealthEvent();
}

void Character::updateMaxHealth() {
    perksProgress->updateMaxHealth();
    onChangeHealthEvent();
}

void Character::onChangeHealthEvent() {
    onChangeHealth.Raise(perksProgress->health, perksProgress->maxHealth);
    // The last argument is also true for the player's summons; Master is tested first because it
    // can be null.
    playerUI->SetHealth(perksProgress->health, perksProgress->maxHealth, isMine() || (Master() && Master()->isMine()));
}

void Character::onPerkUpgraded(PerkType type, int level, bool fromLevelUp) {
    // The dead are skipped here, since SpawnRandom updates the maximum itself.
    if (type == PerkType::MaxHealth && !isDead()) updateMaxHealth();
    updateDamageFactors();
    if (isMine() && fromLevelUp) {
        Analytics::SendSkillUpgrade(EnumName(type), EnumName(GameCore::TargetGameMode), Core::IsLastRequestedGameOnline,
                                    perksProgress->gameLevel, Core::Player->Stats().GamesPlayed);
    }
    updateMoveSpeed();
    onPerksUpgraded.Raise(type, level);
}

// Caches the multipliers that sourceFactor returns. They go stale when a perk changes or the
// progress object is replaced, so both places call this.
void Character::updateDamageFactors() {
    poisonDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromPoison);
    trapsDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromTraps);
    punchDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromPunches);
    weaponDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromWeapons);
}

}  // namespace ferro
