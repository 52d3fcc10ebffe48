// Speed, steering, and the traces that a running character leaves.
#include "engine/nav/nav_surface.h"
#include "engine/render/particle_system.h"
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/input/player_input.h"
#include "game/combat/view/char_skin.h"
#include "game/core/core.h"
#include "game/core/utils.h"
#include "game/match/game_core.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_developer_message.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Turns input into rotation and velocity, places characters, and draws their dust and footprints.
// steer reads the cached moveSpeed, so whatever changes a factor must be followed by
// updateMoveSpeed. The placing methods and updateSkin share prevPosition, which is how a jump is
// kept from looking like a run. The dust in turn depends on the velocity that steer leaves behind.
constexpr float kSlowedFactor = 0.3f;
constexpr float kAstralFactor = 1.5f;
constexpr float kHasteSpeed = 1.5f;
constexpr float kLandingReach = 12;

}  // namespace

// All factors multiply, so slowdowns stack: a base of 5 while both frosted and dirted gives 5 *
// 0.3 * 0.3 = 0.45.
float Character::GetMoveSpeed() const {
    return (charConfigs.moveSpeed + perksProgress->GetPerkValue(PerkType::MoveSpeed)) * moveSpeedFactor *
           (_isFrosted ? kSlowedFactor : 1) * (_isDirted ? kSlowedFactor : 1) * (IsAstralForm ? kAstralFactor : 1) *
           passivesTrigger->GetPursuiteFactor() * passivesTrigger->GetExcitementFactor();
}

void Character::SetMoveSpeedFactor(float factor) {
    moveSpeedFactor = factor;
    updateMoveSpeed();
}

bool Character::blockInput() const {
    const UICore& ui = *Core::UI;
    return isMine() && (ui.developerMessage->Active || ui.confirmGameBonusAds->Active || ui.loadingAds->Active);
}

void Character::steer(float deltaTime) {
    // Zeroed first, so that each early return below leaves the character standing.
    velocity = kZero;
    const Vec2 move = input->Move;
    if (move == Vec2(0) || _isStuned || isWhirlActive || teleportTaken || blockInput()) return;

    // Turning about the vertical alone: between opposite directions any other axis would be as short.
    const Vec3 facing = Obj().Forward(), wanted = forwardDirection->TransformDirection({move.x, 0, move.y});
    const float yaw = std::atan2(facing.x, facing.z) * kRadToDeg;
    // Brings the difference into -180 to 180 degrees to turn the short way: from 170 to -170 is
    // -340, which becomes 20.
    const float turn = std::remainder(std::atan2(wanted.x, wanted.z) * kRadToDeg - yaw, 360.f);
    Obj().SetRotation(AngleAxis(yaw + MoveTowards(0.f, turn, turnSpeed * deltaTime), kUp));
    // Movement follows the facing, not the stick, so the path curves while the turn catches up.
    // Haste is a flat addition after all factors, so slowdowns do not shrink it.
    velocity = Obj().Forward() * (moveSpeed + (isHastePowerUpActive ? kHasteSpeed : 0));
    if (GameCore::TutorialGame && isMine()) onTutorialMove();
}

void Character::PlaceAt(Vec3 position) {
    CarryTo(position);
    Obj().Teleport(lastPosition);
}

void Character::CarryTo(Vec3 position) {
    // Both positions are set together, so updateSkin sees no distance covered and does not play a
    // run.
    lastPosition = prevPosition = Planar(position);
    Obj().SetPosition(lastPosition);
}

// Spells fly over water and out of the field; whoever they carried must not be left there.
void Character::Land(Vec3 takeOff) {
    // Without a walkable point within 12 units, the character goes back to where it took off.
    PlaceAt(NavSurface::Mesh().Sample(Position(), kLandingReach).value_or(takeOff));
}

void Character::updateSkin() {
    constexpr float kRunningFrom = 0.01f;
    // The exchange yields the position of the last call while storing the current one, so the
    // distance is what was covered between the two.
    skin->UpdateRun(Utils::GetPlanarDistance(std::exchange(prevPosition, Position()), Position()) > kRunningFrom,
                    false);
}

// Dust rises in the first moments of a run, and after a sharp turn.
void Character::updateCloudParticles(float deltaTime) {
    constexpr float kSharpTurn = 50;
    constexpr float kPuffPeriod = 0.07f;
    constexpr float kDustySeconds = 0.3f;

    const float angle = SignedAngle(input->Move, {0, 1});
    const bool restarted =
        std::abs(angle - std::exchange(prevAngle, angle)) > kSharpTurn || Normalized(velocity) == kZero;
    if (restarted) nonZeroVelocityTimer = 0;
    nonZeroVelocityTimer += deltaTime;
    cloudParticlesTimer += deltaTime;
    if (restarted || cloudParticlesTimer <= kPuffPeriod || nonZeroVelocityTimer >= kDustySeconds) return;
    cloudParticles->Emit(1);
    cloudParticlesTimer = 0;
}

void Character::SpawnStepParticles(bool stepType) {
    // The flag serves as an index: false is the first foot's particles, true the second's. The
    // print is turned to the character's heading.
    ParticleSystem& foot = *stepsParticles[stepType];
    foot.startRotation = Vec2(EulerAngles(Obj().Rotation()).y);
    foot.Emit(1);
    cloudParticles->Emit(1);
}

}  // namespace ferro
