// How a character joins the match, and what it starts each life with.
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/audio/audio_manager.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/magic_wall.h"
#include "game/combat/hazards/rotating_weapon.h"
#include "game/combat/view/cameras.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/match/spawn_points.h"
#include "game/profile/player_data.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Sets a character up for the match and for each life in it. enterMatch gives it an identity and
// registers it while still hidden; SpawnRandom then does the work of a life. That runs from
// clearing old states, through progress, perks, identity and position, to switching visibility and
// physics back on. Bots get new progress at every spawn, the player only at the first, so what the
// player gains survives a respawn. Several steps read what earlier ones stored, so their order
// matters.
constexpr float kPlayerTurnSpeed = 1000;
constexpr float kBotTurnSpeed = 540;
constexpr int64_t kTutorialDamage = 400;
// Almost 2 hours 47 minutes, meant to outlast a life.
constexpr float kEndlessSeconds = 9999;

}  // namespace

// Registers the character only after takeIdentity, so it already has its name, skin and weapon. It
// stays inactive until SpawnRandom.
void Character::enterMatch() {
    turnSpeed = isBot() ? kBotTurnSpeed : kPlayerTurnSpeed;
    SetMoveSpeedFactor(1);
    if (isBot()) {
        bot->Init();
        bot->RandomizeBot(true);
        bot->GetEquipStats();  // drawing the equipment is what picks the hero and the weapon
    } else {
        Core::UI->battle->SetPassive1ReloadProgress(1);
        Core::UI->battle->SetPassive2ReloadProgress(1);
    }
    takeIdentity();
    SetActive(false);
    GameCore::AddPlayer(*this);
}

// The hero, the weapon and the name: the bot's latest draw, or the profile's.
void Character::takeIdentity() {
    const int weaponId = isBot() ? bot->weaponId : Core::Player->CurrentWeapon();
    SetCharSkin(isBot() ? bot->skinId : Core::Player->CurrentSkin());
    weapon->SetWeapon(weaponId);
    skin->SetWeapon(weaponId);
    setPlayerName(isBot() ? bot->botName : Core::Player->PlayerName);
}

void Character::SetCharSkin(int skinId) {
    skin->SetSkin(skinId);
    // Read after the skin is set and kept in fields, which the flame aura and footprint updates
    // use from then on.
    flameAuraDamage = passivesTrigger->GetFlameAuraDamage();
    fieryFootprints = passivesTrigger->GetFieryFootprints();
    weapon->SetActions({skin->GetSkinActive(0), skin->GetSkinActive(1)});
    Initialized = true;
}

void Character::setPlayerName(std::string_view name) {
    playerName = FirstCharacters(name, maxPlayerNameLength);
}

void Character::SetActive(bool active) {
    // Hiding the player also releases the camera, which otherwise would keep following.
    if (isMine()) CharCamera::SetCharacter(active ? this : nullptr);
    skin->SetActive(active);
    groundMarker->SetActive(active);
    Spawned = active;
}

void Character::SetVictory(bool active) {
    isVictory = active;
    if (active) skin->UpdateRun(false, false);
    skin->SetVictory(active);
}

// Removes what the last life left behind. It must run before SpawnRandom inflicts the lasting
// heal, because it empties the status list.
void Character::resetStates() {
    SetAstralForm(false);
    SetRage(false);
    SetInvisiable(false);
    for (Object* effect :
         {&shieldGraphics->Obj(), meleeActionEffect.Get(), circleActionEffect.Get(), frostbiteEffect.Get(),
          &dashParticles->Obj(), &attackDashParticles->Obj(), &shadowDashParticles->Obj()}) {
        effect->SetActive(false);
    }
    isWhirlActive = false;
    statuses.clear();
    clearHindrances();
    activeTraps.clear();
    activePowerUps.clear();
    velocity = kZero;
    deathTimer = 0;
    if (isBot()) playerUI->ClearPassives();
}

void Character::resetProgress() {
    charConfigs.SetBaseValues();
    charConfigs.setStats(isBot() ? bot->GetEquipStats() : Core::Player->Equipment().GetStats());
    // Overrides the damage from the equipment, so it has to follow setStats and precede the
    // progress built from these values.
    if (isMine() && GameCore::TutorialGame) charConfigs.baseDamage = kTutorialDamage;
    perksProgress = std::make_shared<PerksProgress>(charConfigs);
    // Subscribed before any perk is added, so that starting perks also reach onPerkUpgraded.
    perksProgress->onUpgraded.Subscribe(this, &Character::onPerkUpgraded);
    // Shares the same object, so it must be set again whenever the progress is replaced.
    if (isMine()) GameCore::MineProgress = perksProgress;
    // A new progress has raised no upgrade event yet, so without this call the factors of the old
    // one would stay.
    updateDamageFactors();
}

void Character::addStartingPerks() {
    // as_const gives both pointers the same type, which the braced list needs. A perk of level 3
    // is upgraded three times, raising the event for each step.
    for (const auto* perks : {&skin->SkinData()->perks, &std::as_const(charConfigs).perks}) {
        for (const EquipPerk& entry : *perks) {
            for (int level = 0; level < entry.level; ++level) perksProgress->Upgrade(entry.perk, false);
        }
    }
}

// Pass true for the first life in a match. With false the player's progress is kept as it is,
// health included, so callers that bring a dead player back must refill it first.
void Character::SpawnRandom(bool firstSpawn) {
    resetStates();
    if (isBot() || firstSpawn) resetProgress();
    if (!IsSummon) GameCore::GameMode->AddSpawnedPlayer();

    if (isMine()) {
        meWaitingForAdsLife = false;
        if (GameCore::TutorialGame) onTutorialSpawn();
        if (firstSpawn) {
            // The carried progress is copied in before the maximum health is worked out below.
            if (GameCore::WorldProgress) perksProgress->CopyFrom(*GameCore::WorldProgress);
            if (GameCore::WorldStats) GameCore::MinePlayerStats->CopyFrom(*GameCore::WorldStats);
            // In a run's later arenas these perks come with the carried progress.
            if (GameCore::TargetGameMode != GameMode::Arena || GameCore::ArenaIndex() == 0) addStartingPerks();
        } else {
            Core::UI->choosePerk->ResetOrder();
        }
        Core::UI->battle->SetPortalCrystalsNumber(CollectedPortalCrystals);
    }
    updateMaxHealth();

    if (isBot()) bot->RandomizeBot(firstSpawn);
    takeIdentity();
    // Must follow takeIdentity: a bot's perks come partly from its skin, which that call has just
    // set.
    if (isBot()) addStartingPerks();
    playerUI->SetName(playerName);
    chooseSpawnPosition();
    if (isBot() && firstSpawn) {
        // Battle royale bots all start level; in other modes their present level and kills are
        // reported as they are.
        if (GameCore::GameMode->Type() == GameMode::BattleRoyale) perksProgress->gameLevel = Kills = 0;
        GameCore::SetLevel(viewID, perksProgress->gameLevel);
        GameCore::AddKills(viewID, Kills);
    }

    onChangeHealthEvent();
    weapon->Reset();
    SetActive(true);
    // This and the collider below undo what myDeath did to the body.
    rb->SetKinematic(false);
    updateScale();
    AddExp(0);  // shows the experience
    skin->SetDeath(false);
    skin->UpdateRun(false, true);
    col->SetEnabled(true);
    isVictory = false;
    updateMoveSpeed();
    rotatingWeapon->Refresh();
    // Truncation means a perk value under 1 gives no heal. The status is needed anew each life,
    // since resetStates cleared it.
    if (TruncateToInt(perksProgress->GetPerkValue(PerkType::HealOverTime)) >= 1) {
        Inflict<CharStatusHealOverTime>(kEndlessSeconds, 1.f);
    }
    if (isMine()) {
        Core::Audio->PlayUI(AudioManager::UISoundType::Respawn);
        Core::UI->battle->UpdatePlayerElements(perksProgress->GetElements(), nullptr);
    }
}

void Character::chooseSpawnPosition() {
    SpawnPoints& spawns = *GameCore::Spawns;
    const Object& point = GameCore::TutorialGame ? spawns.GetTutorialSpawnPoint(isMine()) : spawns.GetRandomPoint();
    PlaceAt(point.Position());
    if (isMine()) return;
    const Vec3 jitter{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
    // Bots look outward from the world's origin. The jitter varies this a little: at 20 units out,
    // a sideways shift of 1 turns them by about 3 degrees.
    Obj().SetRotation(LookRotation(Planar(Position()) + jitter));
}

// The size is 1 at every level; the call restores it and puts the character back on the ground
// plane.
void Character::updateScale() {
    Obj().SetLocalScale(kOne);
    Obj().SetPosition(Planar(Position()));
    if (isMine()) CharCamera::SetScale(1);
    skin->SetSpeedFactor(1);
}

}  // namespace ferro
