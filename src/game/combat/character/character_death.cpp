// Dying, the revive offer, and the player's way out of the match.
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/audio/audio_manager.h"
#include "game/combat/character/character.h"
#include "game/combat/hazards/magic_wall.h"
#include "game/combat/hazards/rotating_weapon.h"
#include "game/combat/view/char_skin.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/match/room_connection.h"
#include "game/monetization/ads_manager.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/ui/hud/in_game_leaderboard.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_life_for_ads.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Takes a character out of play and decides what comes next for the player. myDeath strips effects
// and physics, then either respawns a tutorial player, ends the run after a quit, or makes the
// revive offer. The answer arrives later through a callback that leads to revive or to the end of
// the run. Since time passes between these steps, each delayed part checks again whether the
// character or match still exists and whether the player has quit. The portal crystals are dropped
// at death and laid out anew after a revive. A separate routine leads on to the next arena, with
// an ad when one is due.
constexpr float kTutorialRespawnDelay = 0.1f;
constexpr float kReviveOfferDelay = 0.5f;
constexpr float kReviveShieldSeconds = 2;
constexpr float kExitDelay = 1;
// With this few fighters left, an ad is too cheap a way to win.
constexpr int kEndgamePlayers = 4;
constexpr int kArenaWithInterstitial = 2;

// Outside IO and boss fights, 5 fighters left allow an ad and 4 do not. The ad is open once per
// progress, and revive closes it however the revive was obtained.
bool MayReviveForAd(const PerksProgress& progress) {
    const GameMode mode = GameCore::TargetGameMode;
    const bool allowed =
        mode == GameMode::IO || (mode != GameMode::BossFight && GameCore::GameMode->LeftPlayers > kEndgamePlayers);
    return allowed && !progress.adsRespawnTaken && Core::Ads->IsVideoReady(AdsPlacement::rewarded);
}

bool ShowsInterstitialBeforeNextArena() {
    // The trigger stands last so that it is asked only when level and arena already fit.
    return Core::Player->Balance().Level >= Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel &&
           GameCore::ArenaIndex() == kArenaWithInterstitial && Core::PeriodicAds->Trigger();
}

}  // namespace

// Leaves early twice: a tutorial respawn skips the death pose and everything after it, and
// characters other than the player stop before sound, offer and crystals.
void Character::myDeath() {
    isWhirlActive = false;
    // Ends the effects but keeps the list; resetStates empties it at the next spawn.
    for (const auto& status : statuses) status->onFinish();
    clearHindrances();
    powerUpHasteEffect->SetActive(false);
    powerUpRegenerateEffect->SetActive(false);
    if (isMine() && GameCore::TargetGameMode == GameMode::Arena) {
        Analytics::SendDeathEvent(GameCore::CurrentArenaData->id);
    }
    if (isMine() && GameCore::TutorialGame && Kills <= 1) {
        return after(kTutorialRespawnDelay, [this] {
            // SpawnRandom(false) keeps the player's progress, so health must be refilled here or
            // they would return with none.
            perksProgress->health = perksProgress->maxHealth;
            SpawnRandom(false);
        });
    }

    SetInvisiable(false);
    SetRage(false);
    skin->SetQuadDamage(false);
    skin->SetDeath(true);
    skin->DestroyBullets();
    // Collider off and body kinematic take the corpse out of the physics; SpawnRandom reverses
    // both.
    col->SetEnabled(false);
    rb->SetKinematic(true);
    groundMarker->SetActive(false);
    shieldGraphics->Obj().SetActive(false);
    rotatingWeapon->Refresh();
    deathParticles->Play();
    if (!isMine()) return;

    Core::Audio->PlayUI(AudioManager::UISoundType::Death);
    if (suicied) {
        GameCore::EndRun(kExitDelay);
    } else {
        offerRevive();
    }
    // Must follow offerRevive, which copies the number of collected crystals that this call sets
    // to 0.
    dropPortalCrystals();
}

// Only the way out is left: the match ends as after any quit, and a tutorial death is still followed by its respawn.
void Character::quitWhileDead() {
    if (isMine() && !(GameCore::TutorialGame && Kills <= 1)) GameCore::EndRun(kExitDelay);
}

void Character::offerRevive() {
    using Offer = UILifeForAds::PopupType;
    // Settled at the moment of death, so a change in the ad's readiness or in the number of
    // fighters during the delay does not alter the offer.
    const Offer restoreType = MayReviveForAd(*perksProgress) ? Offer::Ads : Offer::HardMoney;
    // The answer may come after the match, and the character with it, is gone.
    const auto onAnswer = [self = Ref(this), progress = perksProgress, restoreType](bool success) {
        if (restoreType == Offer::HardMoney) ++progress->hardRespawnsTaken;
        meWaitingForAdsLife = false;
        // The answer is dropped if the character no longer exists, has quit meanwhile, or is
        // already alive again.
        if (!self || self->suicied || !self->isDead()) return;
        if (success) return self->revive();
        self->sendFinishGameAnalytics();
        // Those who fall in the last second still finish behind the player.
        self->after(kExitDelay, [viewId = self->viewID] {
            // The match may end within the delay, so its mode is checked again, and the id is
            // captured by value to need no character.
            if (GameCore::GameMode) GameCore::SetBattleRoyalePlace(viewId, GameCore::GameMode->LeftPlayers);
        });
        GameCore::EndRun(kExitDelay);
    };
    // Set before the delay, so the wait counts from death and not from the popup's appearance.
    meWaitingForAdsLife = true;
    after(kReviveOfferDelay, [this, onAnswer, restoreType, cacheNumber = CollectedPortalCrystals] {
        // The player may quit in the half second before the popup.
        if (!suicied) Core::UI->lifeForAds->Show(onAnswer, restoreType, perksProgress->hardRespawnsTaken, cacheNumber);
    });
}

// Health is filled before the spawn for the same reason as in the tutorial. For 2 seconds
// afterwards undead keeps ApplyDamage from taking health, though a suicide still does.
void Character::revive() {
    perksProgress->adsRespawnTaken = true;
    perksProgress->health = perksProgress->maxHealth;
    SpawnRandom(false);
    GameCore::GameMode->AddFakePlayerLeft();
    undead = true;
    after(kReviveShieldSeconds, [this] { undead = false; });
    respawnParticle->Play();

    // The old crystals go first, or the dropped ones would lie there twice. The loop then spawns
    // as many as were dropped and leaves the count at 0.
    GameCore::RemovePortalCrystals();
    for (; droppedPortalCrystals > 0; --droppedPortalCrystals) GameCore::SpawnPortalCrystal(*this, nullptr);
}

void Character::dropPortalCrystals() {
    // Moves the count over: 7 collected become 7 dropped and 0 collected. A later death overwrites
    // it with what was gathered since.
    droppedPortalCrystals = std::exchange(CollectedPortalCrystals, 0);
    for (int i = 0; i < droppedPortalCrystals; ++i) GameCore::SpawnPortalCrystal(*this, nullptr);
    Core::UI->battle->SetPortalCrystalsNumber(0);
}

void Character::sendFinishGameAnalytics() const {
    const CharacterStats& stats = *GameCore::MinePlayerStats;
    Analytics::GameFinished(EnumName(GameCore::TargetGameMode), Core::IsLastRequestedGameOnline, stats.Level,
                            Core::UI->battle->leaderboard->PlayerPlace, stats.Kills, stats.GameTime);
}

// Holds a Ref and tests it after each wait, because the character can be destroyed while the
// routine is suspended.
Routine Character::waitAdsAndGoNextArena(Ref<Character> self) {
    constexpr float kPopupPollSeconds = 0.2f;
    while (self && self->blockInput()) co_await Seconds(kPopupPollSeconds);
    if (!self) co_return;
    Core::UI->loadingAds->Hide();
    Core::UI->confirmGameBonusAds->Hide();
    Core::UI->SetState(UIState::Loading);

    const bool interstitial = ShowsInterstitialBeforeNextArena();
    if (interstitial) {
        GameCore::playAdsBetweenArenas = true;
        // Cleared before subscribing, so that a cancellation left from an earlier ad does not end
        // the wait at once.
        self->intestialCanceled = false;
        Core::Ads->onInterstialCanceled.Subscribe(self.Get(), &Character::onInterstialCanceled);
        while (self && !self->intestialCanceled) co_await NextFrame();
        if (!self) co_return;
        Core::Ads->onInterstialCanceled.Unsubscribe(self.Get());
    }
    Core::UI->lobby->StartTheGame(false, interstitial);
}

}  // namespace ferro
