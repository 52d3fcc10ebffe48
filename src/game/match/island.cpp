/*
 * Sets up the rest island and two other parts of a battle scene: walls kept for the tutorial and
 * the look of the map. SetType switches the island on and chooses its figures, then decides
 * whether the developer appears. That last step also reruns after a purchase or through the static
 * UpdateDeveloper, and does nothing while the island is off.
 */
#include "game/match/island.h"

#include "engine/scene/component_fields.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/monetization/app_store.h"
#include "game/profile/player_data.h"

namespace ferro {

FERRO_COMPONENT(PlayerTeleportPoint);
FERRO_COMPONENT(NextArenaTeleport);
FERRO_COMPONENT(HealPoint);
FERRO_COMPONENT(PerkPoint);
FERRO_COMPONENT(DamagePoint);
FERRO_COMPONENT(MaxHealthPoint);
FERRO_COMPONENT(TutorialWalls);
FERRO_COMPONENT(MapColor);

void PlayerTeleportPoint::Load(ComponentFields& f) {
    f.Bind("isle", isle);
    f.Bind("healChar", healChar);
    f.Bind("healthLabel", healthLabel);
    f.Bind("trainerChar", trainerChar);
    f.Bind("trainerLabel", trainerLabel);
    f.Bind("damageChar", damageChar);
    f.Bind("damageLabel", damageLabel);
    f.Bind("maxHealthChar", maxHealthChar);
    f.Bind("maxHealthLabel", maxHealthLabel);
    f.Bind("developerAgressiveChar", developerAgressiveChar);
}

void PlayerTeleportPoint::OnCreate() {
    instance = this;
    if (!Core::Store) return;
    // Buying "noads" while the island is shown must take the developer away at once, so the choice
    // is made again.
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        if (product.id == "noads") updateDeveloper();
    });
}

// The island is switched on first, because updateDeveloper returns early while it is inactive. The
// two groups of figures exclude each other: healing and the trainer at End, damage and maximum
// health at Start.
void PlayerTeleportPoint::SetType(IslandType type) {
    isle->SetActive(true);
    for (Object* object : {healChar, healthLabel, trainerChar, trainerLabel})
        object->SetActive(type == IslandType::End);
    for (Object* object : {damageChar, damageLabel, maxHealthChar, maxHealthLabel})
        object->SetActive(type == IslandType::Start);
    updateDeveloper();
}

// Does nothing in a scene without an island.
void PlayerTeleportPoint::UpdateDeveloper() {
    if (instance) instance->updateDeveloper();
}

// The developer visits once, when the player is about to meet the first ad between arenas.
void PlayerTeleportPoint::updateDeveloper() {
    if (!isle->ActiveSelf()) return;
    PlayerBalance& balance = Core::Player->Balance();
    const bool visits = !balance.DeveloperMessageRecieved && !balance.NoAds &&
                        balance.Level >= Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel;
    developerAgressiveChar->SetActive(visits);
    // Marked as soon as he is shown, not when the player talks to him. The next call therefore
    // finds the flag set and hides him again.
    if (visits) balance.DeveloperMessageRecieved = true;
}

// Outside the tutorial the whole object goes, not just this component.
void TutorialWalls::OnStart() {
    if (!GameCore::TutorialGame) Obj().Destroy();
}

// Exactly one child stays active, and the index wraps round: with three looks, mapIndex 7 shows
// child 1. Without children the loop never runs, so there is no division by zero.
void MapColor::OnCreate() {
    const auto looks = Obj().Children();
    for (size_t i = 0; i < looks.size(); ++i) looks[i]->SetActive(i == size_t(mapIndex) % looks.size());
}

}  // namespace ferro
