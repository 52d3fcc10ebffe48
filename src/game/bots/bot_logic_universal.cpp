/*
 * Plays an arena bot whose skill, drawn in the constructor, feeds both its equipment and the
 * temper that onSpawned applies. Each frame fleeing the ring comes first, then the choice of a
 * target, then either roaming or a cycle of chase, throw and retreat. That cycle is run by
 * timerAfterShoot and shotTimer, which chaseTarget resets on a throw and updateMovement reads to
 * pick the next move.
 */
#include "game/bots/bot_logic_universal.h"

#include "engine/scene/clock.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"

namespace ferro {
namespace {

struct Span {
    float Draw() const { return Random::Range(min, max); }
    float min, max;
};

// One row of traits for a skill level. The spans are drawn from at each spawn, so bots of equal
// skill still differ in sight and aim.
struct Temper {
    Span chaseDistance;
    Span aimAngle;
    float damageFactor;
    float bonusChaseRange;
    float speedFactor;
};

// From the lowest skill up; the last row serves all higher ones.
constexpr Temper kTempers[] = {
    {{5, 10}, {10, 20}, 0.45f, 3, 0.6f},  //
    {{8, 12}, {5, 15}, 0.6f, 3, 0.65f},   //
    {{8, 12}, {3, 10}, 0.75f, 4, 0.75f},  //
    {{8, 12}, {2, 8}, 0.9f, 5, 0.75f},    //
    {{8, 12}, {2, 7}, 1, 6, 0.8f},        //
    {{8, 12}, {1, 7}, 1, 7, 0.8f},
};

constexpr Span kPauseAfterShot{0.2f, 1};
constexpr Span kFollowThrough{0.1f, 0.3f};
constexpr Span kRetreatSeconds{0.5f, 1.2f};
constexpr Span kRetreatBend{-0.2f, 0.2f};
constexpr Span kWoundedHealth{0.3f, 0.95f};
constexpr Span kRespawnLevelFactor{0.8f, 1.2f};
constexpr Span kRoamFromPlayer{4, 15};
constexpr float kRoamRingShare = 0.7f;
constexpr float kChasePeriod = 0.2f;
constexpr float kThrowRangeShare = 0.85f;
constexpr float kErrorPerAimDegree = 0.2f;
constexpr float kWildSpellError = 4;
constexpr int kMaxLevel = 999;

const ArenaBot& ArenaEntry(int worldId, int arenaIndex) {
    return Core::GameSettings->ArenaBots.GetBotForArena(worldId, arenaIndex);
}

}  // namespace

BotLogicUniversal::BotLogicUniversal(BotController& controller, int worldId, int arenaIndex, bool firstSpawn)
    : BotLogicFighter(controller), worldId(worldId), arenaIndex(arenaIndex), firstSpawn(firstSpawn) {
    const ArenaBot& entry = ArenaEntry(worldId, arenaIndex);
    // The upper bound is raised by one so that skillMaxLevel itself can be drawn: a range of 2 to
    // 4 gives 2, 3 or 4.
    skillLevel = Random::Range(entry.skillMinLevel, entry.skillMaxLevel + 1);
    pauseTimeAfterShoot = kPauseAfterShot.Draw();
}

StatsContainer BotLogicUniversal::GetEquipStats() {
    // Drawn once and kept, so repeated calls return the same items. An id of 0 leaves the
    // controller's own choice in place.
    if (!equipment) equipment = BotEquipment::Draw(skillLevel);
    if (equipment->weaponId != 0) c.weaponId = equipment->weaponId;
    if (equipment->skinId != 0) c.skinId = equipment->skinId;
    return equipment->stats;
}

void BotLogicUniversal::onSpawned() {
    BotLogicFighter::onSpawned();
    // Two levels above kLowestSkill gives the third row, and nine above is capped to the sixth.
    // The skill must not lie below kLowestSkill, since the unsigned index would wrap.
    const Temper& temper = kTempers[std::min(size_t(skillLevel - ArenaBot::kLowestSkill), std::size(kTempers) - 1)];
    maxChaseDistance = temper.chaseDistance.Draw();
    aimAngle = temper.aimAngle.Draw();
    outcomeDamageFactor = temper.damageFactor;
    bonusChaseRange = temper.bonusChaseRange;
    randomVector2 = {kRetreatBend.Draw(), kRetreatBend.Draw()};
    character.SetMoveSpeedFactor(temper.speedFactor);
    // In the arena with index 0 all start unhurt; elsewhere about half do, and the others begin
    // with 30 to 95 percent of their health.
    character.SetHealthPercent(arenaIndex == 0 || Random::Value() > 0.5f ? 1 : kWoundedHealth.Draw());
    character.SetGameLevel(startLevel());
}

// As fighters fall, those who come back climb from this arena's level toward the next one's.
int BotLogicUniversal::startLevel() const {
    const int here = ArenaEntry(worldId, arenaIndex).startLevel;
    if (firstSpawn) return std::clamp(here, 0, kMaxLevel);

    const bool hasNext = Core::GameData->Worlds.GetNextArena(GameCore::ArenaManager->arenaData->id) != nullptr;
    const int next = hasNext ? ArenaEntry(worldId, arenaIndex + 1).startLevel : here;
    const GameModeBase& mode = *GameCore::GameMode;
    // With levels 10 here and 30 next, and 4 of 10 players left, this gives 30 - 4 * 20 / 10 = 22;
    // with all 10 left it gives 10. In the last arena next equals here, so the level does not
    // climb.
    const int base = std::clamp(next - mode.LeftPlayers * (next - here) / mode.MaxPlayers, 0, kMaxLevel);
    // The factor can lift a level past the limit again, as 900 * 1.2 = 1080 does, hence the second
    // cap.
    return std::min(TruncateToInt(float(base) * kRespawnLevelFactor.Draw()), kMaxLevel);
}

float BotLogicUniversal::aimingError() const {
    const SpellData* spell = character.Spell();
    // An aimAngle of 10 degrees gives an error of 2 metres to each side, or 8 with a spell that
    // has x4RandomOffset set.
    return aimAngle * kErrorPerAimDegree * (spell && spell->x4RandomOffset ? kWildSpellError : 1);
}

void BotLogicUniversal::updateMovement(float deltaTime) {
    timerAfterShoot += deltaTime;
    if (fleesRing(deltaTime)) return;

    // The player is the last to be picked on.
    const auto& players = GameCore::PlayersInRoom;
    // Starting one past the player's own entry makes the wrapped search reach it last: for entry 2
    // of 5 the order is 3, 4, 0, 1, 2.
    updateTargetPlayer(
        deltaTime, size_t(std::ranges::find(players, GameCore::Me.Get(), &Ref<Character>::Get) - players.begin()) + 1);
    if (!targetPlayer) return randomMove(deltaTime);

    if (shotTimer > 0) shotTimer -= deltaTime;
    const bool ready = character.weapon->chosenSlot.hasWeaponInHands() && timerAfterShoot > pauseTimeAfterShoot;
    // After a throw with a follow-through of 0.2 and a pause of 0.6 seconds, the bot faces its
    // target for 0.2, retreats for about 0.4 and then chases again. If the pause is the shorter of
    // the two, it does not retreat at all.
    ready || shotTimer > 0 ? chaseTarget() : runFromTarget(deltaTime);
}

void BotLogicUniversal::chaseTarget() {
    // Aim and trigger are looked at five times a second at most, and update clears Fire in
    // between, so a throw is a press of one frame.
    if (isBackingOff() || Clock::Now() - lastChaseUpdate < kChasePeriod) return;
    lastChaseUpdate = Clock::Now();
    moveAtTarget();
    if (fireIfAimed(kThrowRangeShare)) {
        shotTimer = kFollowThrough.Draw();
        timerAfterShoot = 0;
    }
    // Lets the next retreat pick its direction at once instead of waiting out what is left of the
    // previous one.
    updateRunFromTargetTimer = 0;
}

void BotLogicUniversal::runFromTarget(float deltaTime) {
    if ((updateRunFromTargetTimer -= deltaTime) > 0 || isBackingOff()) return;
    updateRunFromTargetTimer = kRetreatSeconds.Draw();
    moveAlong(character.Position() - targetPlayer->Position());
    // Must come after moveAlong, which overwrites Move. The bend is drawn once per spawn, so a bot
    // always veers the same way.
    c.Move += randomVector2;
}

void BotLogicUniversal::chooseRoamPoint() {
    const Object* bonus = GameCore::Bonuses->GetBonusInRaius(character.Position(), bonusChaseRange);
    // A power-up that cannot be reached over the mesh falls through to ordinary roaming.
    if (bonus && findPath(bonus->Position(), kOnGround)) return;

    const BattleRoyaleRing* ring = GameCore::Ring();
    const Vec3 player = GameCore::Me->Position();
    roamToOneOf([&] {
        // Once the player is outside the ring, points around them would lure the bot out too, so
        // it roams around the ring's centre instead.
        if (!ring || !ring->IsOutside(player)) return PointAround(player, kRoamFromPlayer.min, kRoamFromPlayer.max);
        return PointAround(ring->randomCenter, kOnGround, ring->radius() * kRoamRingShare);
    });
}

}  // namespace ferro
