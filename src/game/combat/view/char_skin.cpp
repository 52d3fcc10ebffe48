/*
 * Dresses a character in a pooled model and weapon, and drives their animation, flinch, ragdoll
 * and shots. SetSkin comes before SetWeapon, since the weapon hangs on a pivot found in the model,
 * and ReturnToPool undoes both and drops everything gathered from them. A shot is first requested
 * with a delay, then counted down by UpdateBullets and fired as a pattern of lanes. Many methods
 * accept a missing model, weapon or owner and simply do less.
 */
#include "game/combat/view/char_skin.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/combat/view/view_effects.h"
#include "game/combat/weapon/bullet.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/core/scenes_loader.h"
#include "game/data/game_data.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

constexpr float kSummonScale = 0.7f;
constexpr float kShadowHeight = 0.05f;
constexpr float kRagdollSpin = 5;
constexpr float kFlinchSeconds = 0.18f;
constexpr float kFlinchFlash = 0.75f;
constexpr Vec3 kFlinchSquash{0.22f, -0.2f, 0.22f};

}  // namespace

FERRO_COMPONENT(CharSkin);

void CharSkin::Init(Character* newOwner) {
    owner = newOwner;
    // A skin may have no owner; it then has no weapon scaling and fires no bullets.
    if (!owner) return;
    owner->onPerksUpgraded.Subscribe(this, [this](PerkType perk, int) {
        if (perk == PerkType::BulletSize) updateWeaponSize();
    });
}

int CharSkin::SkinId() const {
    return skinData ? skinData->id : 0;
}

void CharSkin::SetSkin(int id) {
    // The old model must go first: what follows overwrites the references needed to return it, and
    // its weapon hangs on its pivot.
    ReturnToPool();
    skinData = &Core::GameData->GetSkin(id);
    skinView = Core::GetFromPool(skinData->modelTemplate);
    if (!skinView) return;
    skinView->SetParent(&Obj());
    skinView->SetLocalPosition(kZero);
    skinView->SetLocalRotation(kNoRotation);
    skinView->SetLocalScale(Vec3(owner && owner->IsSummon ? kSummonScale : 1));

    shadowTransform = skinView->Find("shadow");
    if (const auto* pivot = skinView->GetInChildren<WeaponPivot>()) weaponPivot = &pivot->Obj();
    if (auto* stepper = skinView->GetInChildren<CharStep>()) stepper->walker = owner;
    skinView->Collect<Animator>(animators);
    skinView->Collect<Mesh>(rends);
    skinView->Collect<RigidBody>(rigidbodies);
    // The first body collected is taken for the pelvis, so the order of bodies in the model
    // matters.
    if (!rigidbodies.empty()) pelvisBone = rigidbodies.front();
    // Needs the lists gathered above, and puts the bones under the animator's control.
    SetRagdoll(false);
    UpdateShadow();
}

void CharSkin::SetWeapon(int id) {
    returnWeapon();
    const WeaponView& view = Core::WeaponsData->GetView(id);
    if (view.modelTemplate.empty()) return Log::Error("Weapon view data is null");
    // Without a model there is no hand to hold the weapon, and the skin stays unarmed.
    if (!weaponPivot) return;
    weaponView = TakeWeaponModel(view, *weaponPivot);
    if (weaponView) weaponEffectPivot = weaponView->GetInChildren<WeaponEffectPivot>();
    updateWeaponSize();
}

void CharSkin::updateWeaponSize() {
    if (weaponView && owner) weaponView->SetLocalScale(Vec3(owner->perksProgress->GetPerkValue(PerkType::BulletSize)));
}

void CharSkin::returnWeapon() {
    weaponEffectPivot = nullptr;
    if (weaponView) Core::ReturnToPool(*std::exchange(weaponView, nullptr));
}

// The models go back as they came, whatever happened to them.
void CharSkin::ReturnToPool() {
    // Comes while the model and weapon are still attached, so hidden meshes don't go back to the
    // pool hidden.
    SetDrawn(true);
    returnWeapon();
    if (!skinView) return;
    // The bones must be still and the animator enabled before the default pose is written.
    SetRagdoll(false);
    for (Animator* animator : animators) animator->WriteDefaultValues();
    UpdateShadow();
    Core::ReturnToPool(*skinView);
    // From here on, null references and empty lists make the other methods skip their work until
    // the next SetSkin.
    skinView = weaponPivot = shadowTransform = nullptr;
    pelvisBone = nullptr;
    animators.clear();
    rends.clear();
    rigidbodies.clear();
    isRunning = false;
}

// Hero qualities 1 to 4 unlock, in turn, the first active, the first passive, the second active and the second passive.
const PerkData* CharSkin::unlocked(const std::vector<PerkType>& perks, int index, int firstQuality) const {
    // A negative index turns into a huge size_t, so it gives null as well.
    if (size_t(index) >= perks.size()) return nullptr;
    const int quality = int(Core::Player->Skins().GetCurrentQuality(skinData->id));
    return quality >= firstQuality + 2 * index ? &Core::GameData->Perks.GetPerk(perks[size_t(index)]) : nullptr;
}

const PerkData* CharSkin::GetSkinActive(int index) const {
    return skinData ? unlocked(skinData->skinActives, index, 1) : nullptr;
}

const PerkData* CharSkin::GetSkinPassive(int index) const {
    return skinData ? unlocked(skinData->skinPassives, index, 2) : nullptr;
}

void CharSkin::SetActive(bool active) {
    if (skinView) skinView->SetActive(active);
    // In battle the character has a shadow of its own.
    if (shadowTransform) shadowTransform->SetActive(Scenes::Current() == ScenesLoader::Lobby);
    UpdateShadow();
}

void CharSkin::SetDrawn(bool drawn) {
    // The wish is remembered even without a model, though only a change reaches the meshes.
    if (std::exchange(isDrawn, drawn) == drawn || !skinView) return;
    // Looked up afresh, because rends was gathered in SetSkin, before any weapon was in the hand.
    for (Mesh* mesh : skinView->GetAllInChildren<Mesh>()) mesh->SetEnabled(drawn);
}

bool CharSkin::IsOffScreen() const {
    // A skin without meshes counts as off screen.
    return rends.empty() || !rends.front()->IsLive() || !rends.front()->IsVisible();
}

void CharSkin::UpdateShadow() {
    if (!shadowTransform || !pelvisBone) return;
    // Follows the pelvis along the ground, since a ragdoll can slide away from its root, but takes
    // its height from the root.
    shadowTransform->SetPosition(Planar(pelvisBone->Obj().Position()) + kUp * (Obj().Position().y + kShadowHeight));
}

void CharSkin::SetQuadDamage(bool active) {
    if (weaponEffectPivot) weaponEffectPivot->SetActiveQuadPowerUpEffect(active && isDrawn);
}

void CharSkin::SetThrow() {
    for (Animator* animator : animators) {
        animator->ResetTrigger(AnimHashes::Throw_t);
        animator->SetTrigger(AnimHashes::Throw_t);
    }
}

void CharSkin::SetDeath(bool isDead) {
    for (Animator* animator : animators) animator->SetBool(AnimHashes::Dead_b, isDead);
}

void CharSkin::SetVictory(bool active) {
    for (Animator* animator : animators) {
        active ? animator->SetTrigger(AnimHashes::Victory_t) : animator->ResetTrigger(AnimHashes::Victory_t);
    }
}

void CharSkin::UpdateRun(bool run, bool force) {
    // Spares the animators a repeated value, unless `force` asks for it to be sent regardless.
    if (std::exchange(isRunning, run) == run && !force) return;
    for (Animator* animator : animators) animator->SetBool(AnimHashes::Run_b, run);
}

void CharSkin::SetLobby(bool lobby) {
    for (Animator* animator : animators) animator->SetBool(AnimHashes::Lobby_b, lobby);
    // Forced, because isRunning may already be false while the animators hold something else.
    UpdateRun(false, true);
    SetDeath(false);
    // Whatever a battle did to the weapon, it stands in the hand again.
    if (weaponView) {
        weaponView->SetLocalPosition(kZero);
        weaponView->SetLocalRotation(kNoRotation);
    }
}

void CharSkin::SetSpeedFactor(float value) {
    if (!animators.empty()) animators.front()->SetFloat(AnimHashes::SpeedFactor_f, value);
}

void CharSkin::Flinch(Color flash) {
    flinchColor = flash;
    // A new hit restarts the flinch instead of adding to it.
    flinchLeft = kFlinchSeconds;
}

void CharSkin::OnFrame(float deltaTime) {
    if (flinchLeft <= 0) return;
    // Stopping at exactly 0 lets the last call restore the full scale and clear the flash.
    flinchLeft = std::max(flinchLeft - deltaTime, 0.f);
    showFlinch();
}

void CharSkin::showFlinch() {
    const float left = flinchLeft / kFlinchSeconds;
    // The squash is nil at both ends and peaks halfway, where the scale is 1.22, 0.8, 1.22. The
    // flash only fades, from 0.75 at the start to 0.375 at that point.
    Obj().SetLocalScale(kOne + kFlinchSquash * std::sin(kPi * left));
    for (Mesh* mesh : rends) mesh->flash = flinchColor.WithAlpha(kFlinchFlash * left);
}

void CharSkin::SetRagdoll(bool active) {
    // A squashed skeleton would tumble out of shape.
    flinchLeft = 0;
    showFlinch();
    for (RigidBody* bone : rigidbodies) {
        // Only bones that were falling need their pose back, and they get it before becoming
        // kinematic.
        if (!active && !bone->IsKinematic()) bone->ResetPose();
        bone->SetKinematic(!active);
        // Every rigid body in a model must have a collider on the same object.
        bone->Obj().Get<Collider>()->SetEnabled(active);
    }
    // The animator and the physics would fight over the same bones, so one is off while the other
    // runs.
    if (!animators.empty()) animators.front()->SetEnabled(!active);
}

void CharSkin::RagdollPush(Vec3 direction, float power) {
    if (!pelvisBone) return;
    // Must precede the push, as an impulse doesn't move a kinematic body.
    SetRagdoll(true);
    // A flat direction of length 1 is sent off at 45 degrees. Normalizing leaves the strength to
    // `power` alone.
    pelvisBone->AddImpulse(Normalized(kUp + direction) * power);
    pelvisBone->angularVelocity = Normalized(EulerAngles(Random::Cosmetic().Rotation())) * kRagdollSpin;
}

void CharSkin::RequestBullet(float delay) {
    // Holds one shot at most: a request made while another waits replaces its delay.
    spawnBulletRequest = true;
    bulletDelayCounter = delay;
}

void CharSkin::UpdateBullets() {
    // Takes off one physics step per call, so it has to be called once in each. A delay of 0 fires
    // at the next call.
    if (!spawnBulletRequest || (bulletDelayCounter -= Clock::kPhysicsStep) > 0) return;
    spawnBulletRequest = false;
    spawnBulletWithDelay();
}

void CharSkin::spawnBulletWithDelay() {
    // Checked only now, since the owner may have died or lost the weapon during the delay. The
    // request is used up either way.
    if (!weaponView || !owner || owner->isDead()) return;
    const SpellData* spell = owner->Spell();
    if (!spell) {
        Log::Error("No spell for elements: ");
        for (const ElementData* element : owner->perksProgress->GetElements())
            Log::Error("{}", EnumName(element->type));
        return;
    }

    const WeaponInSlot& slot = owner->weapon->chosenSlot;
    owner->PlaySound(slot.view->shotAudio);
    // Forgets bullets that are gone, or the list would grow with each shot.
    std::erase_if(spawnedBullets, [](const Lease<Bullet>& bullet) { return !bullet; });
    // Built at the moment of firing, so perks gained during the delay count.
    pattern.Build(*spell, *owner->perksProgress);
    Bullet* first = nullptr;
    for (const ShotPattern::Lane& lane : pattern.lanes) {
        // A lane shifts its bullet sideways and turns it about the vertical. The bullet starts
        // from the skin's own position, while its picture starts from the weapon.
        Bullet* bullet = Bullet::Spawn({.spell = spell,
                                        .owner = owner,
                                        .position = Obj().Position() + Obj().Right() * lane.offset,
                                        .direction = AngleAxis(lane.yaw, kUp) * Obj().Forward(),
                                        .viewStartPosition = weaponView->Position(),
                                        .maxDistance = slot.distance,
                                        .damageFactor = lane.damageFactor});
        // If one can't be spawned, the remaining lanes are dropped, and those already fired fly
        // on.
        if (!bullet) return;
        spawnedBullets.emplace_back(bullet);
        // The first bullet of a wave gets an empty lease, as `first` is still null; the others all
        // refer to that first one.
        if (pattern.isWave) bullet->waveParentBullet = Lease(first);
        if (!first) first = bullet;
    }
}

void CharSkin::DestroyBullets() {
    for (const Lease<Bullet>& bullet : spawnedBullets) {
        // The leases stay in the list, and the next shot clears out those that have run out.
        if (bullet && !bullet->IsStoped()) bullet->DestroyBullet();
    }
}

}  // namespace ferro
