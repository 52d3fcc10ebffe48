/*
 * Throws pooled pickups into the air and tracks the health items among them. Both kinds pick a
 * direction and a look in Activate, then share drop(), which resets the state left from an earlier
 * use. The manager lists each health item it spawns, and an item leaves that list when it goes
 * back to the pool. A periodic pass removes those that are both old and far from the player.
 */
#include "game/combat/pickups/dropped_items.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"
#include "game/combat/view/view_effects.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kCrystalScatter = 0.2f;
constexpr float kCrystalTakableAge = 0.5f;

constexpr float kCleanUpPeriod = 2;
constexpr float kForgottenDistance = 15;
constexpr float kForgottenAge = 15;

}  // namespace

FERRO_COMPONENT(PortalCrystal);
FERRO_COMPONENT(HealthItem);

void DroppedItem::Load(ComponentFields& f) {
    f.BindOwn(rb);
    f.Bind("particles", particles);
    f.Bind("graphicsGeneral", graphicsGeneral);
    f("power", power);
}

float DroppedItem::Age() const {
    return float(Clock::Now() - spawnTime);
}

Vec3 DroppedItem::AnyDirection() {
    return AngleAxis(Random::Range(0.f, 360.f), kUp) * kForward;
}

void DroppedItem::drop(Vec3 position, Vec3 toward, Object& look) {
    spawnTime = Clock::Now();
    taken = false;
    particles->SetActive(false);
    // A reused health item may still have another owner's look on.
    if (shown) shown->SetActive(false);
    shown = &look;
    shown->SetActive(true);
    Obj().SetPosition(position);
    // Clears motion left from the last use, which would otherwise add to the throw.
    rb->velocity = kZero;
    // A flat direction of length 1 gives a throw at 45 degrees. Flattening comes after
    // normalizing, so a target high above pulls less to the side, and one straight overhead not at
    // all.
    rb->AddForce((kUp + Planar(Normalized(toward))) * power);
}

void DroppedItem::TakeEffect() {
    taken = true;
    shown->SetActive(false);
    PlayEffect(particles);
}

void PortalCrystal::Activate(Vec3 position, const Character* magnetTo) {
    const Vec3 scatter = AnyDirection();
    // The aim is normalized before the scatter of at most 0.2 is added, so crystals spread equally
    // at any distance.
    drop(position,
         magnetTo ? Normalized(magnetTo->Position() - position) + scatter * Random::Range(0.f, kCrystalScatter)
                  : scatter,
         *graphicsGeneral);
}

bool PortalCrystal::Takable() const {
    return Age() > kCrystalTakableAge;
}

void HealthItem::Load(ComponentFields& f) {
    DroppedItem::Load(f);
    f.Bind("graphicsWithOwnerMine", graphicsWithOwnerMine);
    f.Bind("graphicsWithOwnerEnemy", graphicsWithOwnerEnemy);
}

void HealthItem::Activate(Vec3 position, Character* newOwner, const Character* magnetTo) {
    owner = newOwner;
    Object& look = !owner ? *graphicsGeneral : owner->isMine() ? *graphicsWithOwnerMine : *graphicsWithOwnerEnemy;
    drop(position, magnetTo ? magnetTo->Position() - position : AnyDirection(), look);
}

void HealthsItemsManager::SpawnHealthItem(Vec3 position, int number, Character* owner, const Character* magnetTo) {
    for (int i = 0; i < number; ++i) {
        auto* item = Core::GetFromPool<HealthItem>(Core::GameSettings->Templates.healthItem);
        if (!item) return;
        item->Activate(position, owner, magnetTo);
        healthOnBoard.emplace_back(item);
    }
}

void HealthsItemsManager::RemoveItem(HealthItem& item) {
    // Only a listed item goes back, so a second call for the same one does nothing.
    if (std::erase_if(healthOnBoard, [&](const Ref<HealthItem>& listed) { return listed.Get() == &item; }) > 0) {
        Core::ReturnToPool(item.Obj());
    }
}

void HealthsItemsManager::OnFrame(float deltaTime) {
    // The timer runs on while there is no player, so a pass that is overdue comes as soon as there
    // is one.
    if ((updateTimer += deltaTime) <= kCleanUpPeriod || !GameCore::Me) return;
    updateTimer = 0;
    // Runs backwards because RemoveItem erases the current entry and shifts those after it.
    for (size_t i = healthOnBoard.size(); i-- > 0;) {
        HealthItem& item = *healthOnBoard[i];
        if (item.Age() > kForgottenAge &&
            glm::distance(item.Obj().Position(), GameCore::Me->Position()) > kForgottenDistance) {
            RemoveItem(item);
        }
    }
}

void HealthsItemsManager::RemoveAll() {
    // The list is emptied before the items go back, so nothing can find them in it afterwards.
    for (HealthItem* item : std::exchange(healthOnBoard, {})) {
        if (item) Core::ReturnToPool(item->Obj());
    }
}

}  // namespace ferro
