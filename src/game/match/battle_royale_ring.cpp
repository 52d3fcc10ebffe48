/*
 * Runs a circle that shrinks around a randomly picked centre. Init places it wide and hidden,
 * OnFrame reduces its scale during play, and setScale keeps the drawn size equal to the radius
 * that the position checks use.
 */
#include "game/match/battle_royale_ring.h"

#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"
#include "game/core/utils.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"

namespace ferro {
namespace {

// An arena's ring starts to close with this many fighters left, at twice its base speed.
constexpr int kClosingPlayers = 12;

}  // namespace

FERRO_COMPONENT(BattleRoyaleRing);

void BattleRoyaleRing::Load(ComponentFields& f) {
    f.Require("startScale", startScale);
    f.Require("scaleSpeed", scaleSpeed);
    f.Require("minScale", minScale);
    f("baseRadius", baseRadius);
    f.Bind("graphics", graphics);
    Ref<Object> centres;
    f.Bind("spawnPoints", centres);
    spawnPoints.assign(centres->Children().begin(), centres->Children().end());
}

void BattleRoyaleRing::Init() {
    if (!spawnPoints.empty()) randomCenter = Random::Pick(spawnPoints)->Position();
    // Moves the drawing sideways only; it keeps its own height, whatever the height of the spawn
    // point.
    graphics->SetPosition(Planar(randomCenter) + kUp * graphics->Position().y);
    setScale(startScale);
    startScaling = false;
    SetShown(false);
}

void BattleRoyaleRing::setScale(float newScale) {
    scale = newScale;
    graphics->SetLocalScale({radius(), 1, radius()});
}

bool BattleRoyaleRing::IsNotCloserThan(Vec3 position, float fraction) const {
    return !Utils::CheckPlanarDistance(position, randomCenter, radius() * fraction);
}

void BattleRoyaleRing::OnFrame(float deltaTime) {
    // The ring stands still unless it belongs to the current mode, the match is running and the
    // player is in the arena.
    if (GameCore::Ring() != this || !GameCore::IsRunning() || !GameCore::PlayerInArena()) return;
    if (Character::meWaitingForAdsLife) return;
    const int left = GameCore::GameMode->LeftPlayers;
    // Once set, the flag stays set until Init, so the ring keeps closing even if the number of
    // fighters rises again.
    startScaling |= GameCore::GameMode->Type() == GameMode::BattleRoyale || left <= kClosingPlayers;
    // More fighters make it close faster: 24 left give 24 / 12 + 1 = 3 times scaleSpeed, 12 give
    // twice, and 1 gives about 1.08 times. The scale stops at minScale.
    if (startScaling)
        setScale(std::max(minScale, scale - deltaTime * scaleSpeed * (float(left) / kClosingPlayers + 1)));
}

}  // namespace ferro
