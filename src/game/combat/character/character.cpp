// A character's creation, and what it does each frame, each physics step and each second.
#include "game/combat/character/character.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_manager.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/magic_wall.h"
#include "game/combat/hazards/rotating_weapon.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/core/utils.h"
#include "game/data/game_data.h"
#include "game/match/game_core.h"
#include "game/match/game_states.h"
#include "game/match/room_connection.h"
#include "game/services/analytics.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr int kNoForwardDirectionFailure = 5;
// Bonus points and the run animation are looked at this rarely.
constexpr int kStepsPerSlowStep = 5;
constexpr float kBodySeconds = 2;
constexpr float kEarshot = 15;

}  // namespace

FERRO_COMPONENT(Character);

void Character::Load(ComponentFields& f) {
    f("collisionForce", collisionForce);
    f("collisionVelocityDecrease", collisionVelocityDecrease);
    f("dashVelocityDecrease", dashVelocityDecrease);
    f.BindOwn(col);
    f.BindOwn(rb);
    f.BindOwn(weapon);
    f.BindOwn(rotatingWeapon);
    f.Bind("skin", skin);

    f.Bind("stepsParticles", stepsParticles);
    if (stepsParticles.size() != 2) f.Fail("stepsParticles needs one child for each foot");
    f.Bind("fireParticles", fireParticles);
    f.Bind("poisonParticles", poisonParticles);
    f.Bind("cloudParticles", cloudParticles);
    f.Bind("collectParticles", collectParticles);
    f.Bind("healParticle", healParticle);
    f.Bind("perkParticle", perkParticle);
    f.Bind("respawnParticle", respawnParticle);
    f.Bind("lifestealParticle", lifestealParticle);
    f.Bind("dashParticles", dashParticles);
    f.Bind("attackDashParticles", attackDashParticles);
    f.Bind("shadowDashParticles", shadowDashParticles);
    f.Bind("invisiableParticles", invisiableParticles);
    f.Bind("flameAuraParticles", flameAuraParticles);
    f.Bind("deathParticles", deathParticles);

    f.Bind("groundMarker", groundMarker);
    f.Bind("frostMarker", frostMarker);
    f.Bind("dirtMarker", dirtMarker);
    f.Bind("stunMarker", stunMarker);
    f.Bind("powerUpHasteEffect", powerUpHasteEffect);
    f.Bind("powerUpRegenerateEffect", powerUpRegenerateEffect);
    f.Bind("shieldGraphics", shieldGraphics);
    f.Bind("meleeActionEffect", meleeActionEffect);
    f.Bind("circleActionEffect", circleActionEffect);
    f.Bind("frostbiteEffect", frostbiteEffect);
    // These last two may be absent from a character, so code that uses them has to check.
    f.BindOptional("astralFormGraphics", astralFormGraphics);
    f.BindOptional("rageEffect", rageEffect);
}

void Character::OnCreate() {
    passivesTrigger = &Obj().Add<PassivesTrigger>(*this);
    input = Obj().Get<PlayerInput>();
    // A character need not have a bot or a summon controller, so both pointers may be null.
    bot = Obj().Get<BotController>();
    Summon = Obj().Get<SummonController>();
    IsSummon = Summon != nullptr;
    viewID = GameCore::NewViewId();
    perksProgress = std::make_shared<PerksProgress>(charConfigs);

    forwardDirection = Scenes::FindWithTag("ForwardDirection");
    // Without this object there is no frame to steer in, so the failure is reported and the
    // character switched off before its interface, weapon and skin are set up.
    if (!forwardDirection) {
        Analytics::GameFailed(kNoForwardDirectionFailure);
        Obj().SetActive(false);
        return;
    }

    playerUI = Core::UI->battle->GetPlayerUI(*this);
    playerUI->Obj().SetActive(true);
    weapon->Init();
    skin->Init(this);
    rotatingWeapon->SetChar(*this);

    // The player's own character has no owner to wait for and enters at once.
    if (isMine()) return enterMatch();
    // A summon learns whose it is only after it has been created.
    Core::WaitFrameBefore(1, [self = Ref(this)] {
        // The character may be destroyed during the frame of waiting.
        if (self) self->enterMatch();
    });
}

void Character::OnEnable() {
    // Each subscription needs its counterpart in OnDisable, so that a disabled character gets no
    // more steps.
    GlobalEvents::onFrameDelta.Subscribe(this, &Character::frameStep);
    GlobalEvents::onPhysicsStep.Subscribe(this, &Character::physicsStep);
    GlobalEvents::onSecond.Subscribe(this, &Character::secondStep);
}

void Character::OnDisable() {
    GlobalEvents::onFrameDelta.Unsubscribe(this);
    GlobalEvents::onPhysicsStep.Unsubscribe(this);
    GlobalEvents::onSecond.Unsubscribe(this);
}

void Character::OnDestroy() {
    // The interface may be torn down before the character, hence the checks here and below.
    if (playerUI) playerUI->Obj().SetActive(false);
    if (isMine() && Core::UI) Core::UI->confirmGameBonusAds->ResetCallbacks();
}

// The action is dropped if the character is destroyed in the meantime, so it may use the character
// freely. Death alone does not cancel it, so an action that needs a living character must check
// that itself.
void Character::after(float seconds, std::function<void()> action) {
    Core::WaitBefore(seconds, [self = Ref(this), action = std::move(action)] {
        if (self) action();
    });
}

// The result is a view into the caller's crowd and is valid only as long as that array. The
// collider buffer has the same size, so the count cannot overrun it; in a dense place characters
// beyond that size are left out. Nobody is excluded, so a caller standing within the radius finds
// itself too.
std::span<Character*> Character::FindAround(Vec3 center, float radius, Crowd& crowd) {
    std::array<Collider*, std::tuple_size_v<Crowd>> colliders;
    size_t count = 0;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, Layers::Mask("Player"), colliders)) {
        if (Character* character = collider->Obj().Get<Character>()) crowd[count++] = character;
    }
    return std::span(crowd).first(count);
}

Character* Character::Master() const {
    return Summon ? Summon->owner.Get() : nullptr;
}

// A summon counts as its master, so an owner, their summons and those summons among themselves are
// all allies, and each character is its own ally. Once the owner is gone, a summon stands for
// itself.
bool Character::IsAlly(const Character& other) const {
    const auto leader = [](const Character& character) { return character.Master() ? character.Master() : &character; };
    return leader(*this) == leader(other);
}

const SpellData* Character::Spell() const {
    return Core::GameData->Spells.Get(perksProgress->GetElements());
}

// Fights out of earshot must not take the few voices from those nearby.
void Character::PlaySound(const std::string& clip) const {
    // While there is no player yet, no distance can be measured and the sound is played.
    if (GameCore::Me && !Utils::CheckPlanarDistance(Position(), GameCore::Me->Position(), kEarshot)) return;
    Core::Audio->PlayWorldAudio(clip, Position());
}

// Works out the velocity that physicsStep later turns into movement. Input is updated even while
// the game is not running, but steering, weapon and statuses wait for a running game and a living,
// spawned character.
void Character::frameStep(float deltaTime) {
    skin->UpdateShadow();
    if (isVictory || !Initialized) return;
    input->update(deltaTime);
    if (!GameCore::IsRunning()) {
        // physicsStep does not ask whether the game is running, so leftover speed would carry the
        // character on.
        velocity = kZero;
        return;
    }
    if (!Spawned || isDead()) return;

    steer(deltaTime);
    // Pushes and dashes come on top of the steering and fade separately in physicsStep.
    velocity += collisionVelocity + dashVelocity;
    weapon->update(deltaTime);
    // The exchange yields the previous frame's position while storing the present one, so each
    // stretch is counted once.
    GameCore::AddMeters(viewID, Utils::GetPlanarDistance(std::exchange(lastPosition, Position()), Position()));

    updateFieryFootprints();
    updateStatuses(deltaTime);
    // The statuses can kill, so life is tested a second time before the effects of power-ups are
    // updated.
    if (isDead()) return;
    updatePowerUpEffects(deltaTime);
    updateCloudParticles(deltaTime);
}

void Character::physicsStep() {
    if (isVictory) return;
    physicsStepCounter = (physicsStepCounter + 1) % kStepsPerSlowStep;
    // The counter runs 1, 2, 3, 4, 0, so one physics step in five is a slow one.
    const bool slowStep = physicsStepCounter == 0;
    // The decrease is in speed per second: a push of 6 with a decrease of 12 is gone after half a
    // second. Both fade before the test for death, so an old push does not wait for the
    // character's return.
    collisionVelocity = MoveTowards(collisionVelocity, kZero, collisionVelocityDecrease * Clock::kPhysicsStep);
    dashVelocity = MoveTowards(dashVelocity, kZero, dashVelocityDecrease * Clock::kPhysicsStep);
    if (!Spawned || isDead()) return;

    // Uses the velocity of the latest frame, which may serve several physics steps or be replaced
    // before any.
    rb->MovePosition(Position() + velocity * Clock::kPhysicsStep);
    if (slowStep && isMine()) checkBonusPoints();
    updateTraps();
    updatePowerUps();
    if (slowStep) updateSkin();
    skin->UpdateBullets();
}

void Character::secondStep() {
    // Stands before the test for victory, so the tutorial's kills are still checked after it.
    if (GameCore::TutorialGame && isMine()) checkTutorialKills();
    if (isVictory || !Initialized || !GameCore::IsRunning()) return;
    // Time is added before the tests for spawning and death, so it also runs on for a dead
    // character.
    GameCore::AddTime(viewID, 1);
    if (!Spawned) return;

    if (!isDead()) {
        // The ring's poison stops once the room's game has ended, and spares a character on the
        // island.
        if (!RoomConnection::GameEnded && !isCharOnIsland) applyRingPoison();
        applyFlameAura();
    } else if (++deathTimer > kBodySeconds) {
        // With a limit of 2, counting 1, 2, 3 from zero, the body goes on the third tick, between
        // two and three seconds after death. What it left in others' way is cleared at the same
        // time.
        SetActive(false);
        clearHindrances();
    }
}

}  // namespace ferro
