// What a character's body meets: other fighters, pickups, traps, power-ups and the rest island.
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_manager.h"
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/rotating_weapon.h"
#include "game/combat/hazards/trap.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/pickups/power_up.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/match/game_core.h"
#include "game/match/island.h"
#include "game/profile/player_data.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_developer_message.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_level_progress_effect.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kPunchRagdollPower = 150;
constexpr float kPunchEffectSeconds = 2;
constexpr float kHealthItemHeal = 100;
// A taken item stays this long, for its effect to play.
constexpr float kTakenItemSeconds = 1.5f;
constexpr float kTrapPeriod = 1;
constexpr float kRegenerationPeriod = 0.3f;
constexpr int kRegenerationHeal = 5;
constexpr int kBonusPointExp = 5;

// By IslandBonus.
constexpr std::string_view kIslandLabelTags[] = {"HealForAdLabel", "PerkForAdLabel", "DamageForAdLabel",
                                                 "MaxHealthForAdLabel"};

// The even number at or next to the whole part of `value`, away from zero.
int GridLine(float value) {
    const int whole = TruncateToInt(value);
    // The remainder has the sign of the whole part, so odd numbers move outward: 3.7 gives 3 + 1 =
    // 4, -3.7 gives -3 - 1 = -4, while 2.9 stays at 2.
    return whole + whole % 2;
}

}  // namespace

// Pushes both fighters apart, each with the force of its own collisionForce. The dead, summons and
// stone forms neither push nor get pushed, and a whirling character starts no push of its own.
void Character::OnCollisionEnter(const Collision& collision) {
    Character* other = collision.other.Obj().Get<Character>();
    const auto bumps = [](const Character& one) { return !one.isDead() && !one.IsSummon && !one.isStoneForm; };
    if (!other || !bumps(*this) || !bumps(*other) || isWhirlActive) return;

    const Vec3 towardOther = Normalized(other->Position() - Position());
    // The velocities are assigned, not added, so handling the same contact from the other
    // fighter's side as well gives the same push, not a double one.
    collisionVelocity = -towardOther * collisionForce;
    other->collisionVelocity = towardOther * other->collisionForce;
    if (perksProgress->Has(PerkType::Punch) || addPunchDamage > 0) punch(*other);
}

void Character::punch(Character& other) {
    // The dash part and the perk part add up, the perk's fraction being dropped: 40 from a dash
    // and a perk value of 12.7 make 52.
    const int64_t damage = addPunchDamage + TruncateToLong(perksProgress->GetPerkValue(PerkType::Punch));
    ApplyHit(&other, damage, DamageSource::Punch, Normalized(other.Position() - Position()), kPunchRagdollPower);
    other.PlaySound(Random::Pick(Core::GameSettings->Audio.Punches));

    Object* effect = Core::GetFromPool(Core::GameSettings->Templates.GetPunchEffect());
    if (!effect) return;
    effect->SetPosition(other.Position());
    // The effect goes back to the pool after its time; the lease is tested first because the
    // object may no longer be held by then.
    Core::WaitBefore(kPunchEffectSeconds, [effect = Lease(effect)] {
        if (effect) Core::ReturnToPool(*effect);
    });
}

// The kinds are tried in order and the first match ends the search, so island markers are looked
// at only for the player and only when nothing else matched.
void Character::OnTriggerEnter(Collider& other) {
    if (isDead()) return;
    const Object& object = other.Obj();
    if (auto* item = object.GetInParents<HealthItem>()) {
        takeHealthItem(*item);
    } else if (auto* crystal = object.GetInParents<PortalCrystal>()) {
        takePortalCrystal(*crystal);
    } else if (object.Tag() == "RotatingWeapon") {
        if (const auto* blades = object.GetInParents<CharacterRotatingWeapon>()) touchRotatingWeapon(*blades);
    } else if (auto* trap = object.Get<Trap>()) {
        // A trap is listed once however many times it is entered, or updateTraps would apply its
        // damage several times per period.
        if (std::ranges::count(activeTraps, trap, &Ref<Trap>::Get) == 0) activeTraps.emplace_back(trap);
        // Makes the next updateTraps call deal damage at once. Entering a second trap also cuts
        // short the wait for those already listed.
        applyTrapDamageTimer = 0;
    } else if (isMine()) {
        touchIsland(object);
    }
}

// Called repeatedly while the contact lasts, so each branch needs its own guard against repeats:
// isReady for the stand, taken for the crystal, islandBonusTaken for the island.
void Character::OnTriggerStay(Collider& other) {
    const Object& object = other.Obj();
    if (auto* stand = object.Get<PowerUp>(); stand && stand->isReady) {
        activatePowerUp(*stand);
        stand->PowerUpTaken();
    }
    // It may have arrived before it could be taken.
    if (auto* crystal = object.GetInParents<PortalCrystal>()) takePortalCrystal(*crystal);
    // With NoAds, standing on the heal or perk point grants the bonus directly, without waiting
    // for the popup's answer.
    if (isMine() && object.Layer() == Layers::Index("IslandPoints") && Core::Player->Balance().NoAds) {
        if (object.Get<HealPoint>()) grantIslandBonus(IslandBonus::Heal);
        if (object.Get<PerkPoint>()) grantIslandBonus(IslandBonus::Perk);
    }
}

void Character::OnTriggerExit(Collider& other) {
    // Has no check for death, so a trap is taken off the list even when the character leaves it
    // dead.
    if (const Trap* trap = other.Obj().Get<Trap>()) {
        std::erase_if(activeTraps, [trap](const Ref<Trap>& active) { return active.Get() == trap; });
    }
}

void Character::takeHealthItem(HealthItem& item) {
    // An item with an owner can be taken by that owner only; one without is open to everyone.
    if (item.taken || (item.owner && item.owner != this)) return;
    item.TakeEffect();
    Core::WaitBefore(kTakenItemSeconds, [item = Lease(&item)] {
        if (item && GameCore::Healths) GameCore::Healths->RemoveItem(*item);
    });
    // The factor scales the base of 100 and the fraction is cut off: 1.25 heals 125.
    addHealth(TruncateToLong(kHealthItemHeal * passivesTrigger->GetAlhemistFactor()));
}

void Character::takePortalCrystal(PortalCrystal& crystal) {
    // Bots and summons leave crystals alone. A crystal that is not yet Takable is simply tried
    // again from OnTriggerStay.
    if (!isMine() || crystal.taken || !crystal.Takable()) return;
    crystal.TakeEffect();
    Core::WaitBefore(kTakenItemSeconds, [crystal = Lease(&crystal)] {
        if (crystal) GameCore::RemovePortalCrystal(*crystal);
    });
    Core::UI->battle->SetPortalCrystalsNumber(++CollectedPortalCrystals);
}

void Character::touchRotatingWeapon(const CharacterRotatingWeapon& blades) {
    // When this is false the contact costs nothing and makes no sound.
    if (!blades.IsDamageApplyed(*this)) return;
    if (const WeaponView* view = blades.character->weapon->chosenSlot.view) PlaySound(view->hitBodyAudio);
    // Goes straight to ApplyDamage on the victim, with the blades' owner as the source, instead of
    // through the owner's ApplyHit.
    ApplyDamage(blades.GetDamage(), blades.character, false, false, DamageSource::Weapon);
}

void Character::touchIsland(const Object& marker) {
    if (marker.Tag() == "Developer") return Core::UI->developerMessage->Show();
    // The flag lets the teleport work once, so re-entering the marker neither sends the analytics
    // again nor starts a second routine.
    if (marker.Get<NextArenaTeleport>() && !teleportTaken) {
        sendFinishGameAnalytics();
        teleportTaken = true;
        return Core::StartRoutineGlobal(waitAdsAndGoNextArena(this));
    }

    using Popup = UIConfirmGameBonusAds::PopupType;
    const auto offer = [this](IslandBonus bonus, Popup type) {
        if (islandBonusTaken[size_t(bonus)]) return;
        // The popup may be answered after the character is gone, hence the Ref and its test. The
        // taken flag is not set here, so a declined offer can be made again on the next entry.
        const auto grant = [self = Ref(this), bonus] {
            if (self) self->grantIslandBonus(bonus);
        };
        Core::UI->confirmGameBonusAds->Show(
            grant, [] {}, type);
    };
    if (marker.Get<HealPoint>()) offer(IslandBonus::Heal, Popup::Heal);
    if (marker.Get<PerkPoint>()) offer(IslandBonus::Perk, Popup::Perk);
    if (marker.Get<DamagePoint>()) offer(IslandBonus::Damage, Popup::Damage);
    if (marker.Get<MaxHealthPoint>()) offer(IslandBonus::MaxHealth, Popup::MaxHealth);
}

void Character::grantIslandBonus(IslandBonus bonus) {
    // Marks the bonus as taken and leaves if it already was. This is the one place that sets the
    // flag, and it covers both ways in: the popup's grant and the repeated calls from
    // OnTriggerStay.
    if (std::exchange(islandBonusTaken[size_t(bonus)], true)) return;
    switch (bonus) {
        case IslandBonus::Heal:
            perksProgress->health = perksProgress->maxHealth;
            onChangeHealthEvent();
            break;
        // Gives the full amount that the next level needs, not just the missing part, whatever
        // experience has been gathered already.
        case IslandBonus::Perk: AddExp(perksProgress->targetExp()); break;
        case IslandBonus::Damage: upgradeWithBanner(PerkType::Damage); break;
        case IslandBonus::MaxHealth: upgradeWithBanner(PerkType::MaxHealth); break;
    }
    // The tag table is indexed by the bonus, so its order must follow IslandBonus. A scene without
    // the label is fine.
    if (Object* label = Scenes::FindWithTag(kIslandLabelTags[size_t(bonus)])) label->SetActive(false);
    (bonus == IslandBonus::Heal ? healParticle : perkParticle)->Play();
}

void Character::upgradeWithBanner(PerkType type) {
    // The old text has to be read before the upgrade, since the banner shows the value before and
    // after it.
    const std::string before = perksProgress->GetValueForUI(type, *this);
    perksProgress->Upgrade(type, true);
    Core::UI->battle->ShowPerkAnimation(type, before, perksProgress->GetValueForUI(type, *this));
}

// A trap's damage is a percentage of the victim's max health.
void Character::updateTraps() {
    // The timer runs down only while some trap is listed. Once it reaches zero, all listed traps
    // hit in the same step and share the next wait of kTrapPeriod.
    if (activeTraps.empty() || (applyTrapDamageTimer -= Clock::kPhysicsStep) > 0) return;
    for (const Ref<Trap>& trap : activeTraps) {
        if (!trap) continue;
        // Divided as a float so that the percentage keeps its fraction: a trap damage of 15
        // against a max health of 240 deals 36.
        const int damage = RoundToInt(float(trap->damage) / 100 * float(perksProgress->maxHealth));
        ApplyDamage(damage, nullptr, false, false, DamageSource::Trap);
    }
    applyTrapDamageTimer = kTrapPeriod;
}

// A power-up that is running starts over; it does not add up.
void Character::activatePowerUp(const PowerUp& stand) {
    const PowerUpConfig* config = stand.currentConfig;
    if (!config) return;
    // Erasing before adding keeps at most one entry per type, which findPowerUp relies on when it
    // returns the first match.
    std::erase_if(activePowerUps, [&](const PowerUpActive& active) { return active.type == config->type; });
    activePowerUps.push_back({config->type, config->duration, config->duration});
}

// The pointer leads into activePowerUps, so it must not be kept across activatePowerUp or
// updatePowerUps, which change that vector.
const Character::PowerUpActive* Character::findPowerUp(PowerUpType type) const {
    const auto found = std::ranges::find(activePowerUps, type, &PowerUpActive::type);
    return found != activePowerUps.end() ? &*found : nullptr;
}

void Character::updatePowerUps() {
    for (PowerUpActive& active : activePowerUps) active.timeLeft -= Clock::kPhysicsStep;
    // Expired entries go before the display is refreshed, so the share passed on is above zero for
    // a running power-up: 3 seconds left of 10 give 0.3. A type with no entry is shown as inactive
    // with 0.
    std::erase_if(activePowerUps, [](const PowerUpActive& active) { return active.timeLeft <= 0; });
    for (const PowerUpType type : {PowerUpType::Regenerate, PowerUpType::Haste, PowerUpType::QuadDamage}) {
        const PowerUpActive* active = findPowerUp(type);
        playerUI->SetPowerUp(type, active != nullptr, active ? active->timeLeft / active->totalTime : 0);
    }
}

void Character::updatePowerUpEffects(float deltaTime) {
    isRegenPowerUpActive = findPowerUp(PowerUpType::Regenerate) != nullptr;
    isHastePowerUpActive = findPowerUp(PowerUpType::Haste) != nullptr;
    isQuadDamagePowerUpActive = findPowerUp(PowerUpType::QuadDamage) != nullptr;
    powerUpRegenerateEffect->SetActive(isRegenPowerUpActive);
    powerUpHasteEffect->SetActive(isHastePowerUpActive);
    skin->SetQuadDamage(isQuadDamagePowerUpActive);
    // Time gathers only while regeneration runs, and a call heals at most once. The rest beyond
    // the period is dropped, so frames of 0.125 seconds heal on every third one, after 0.375
    // seconds.
    if (isRegenPowerUpActive && (timeFromRegeneration += deltaTime) > kRegenerationPeriod) {
        timeFromRegeneration = 0;
        addHealth(kRegenerationHeal);
    }
}

// Looks at the grid in growing rings, for as long as a ring has a point to take.
void Character::checkBonusPoints() {
    const int x = GridLine(Position().x), z = GridLine(Position().z);
    bool taken = true;
    // Ring 0 is the starting point alone; ring i adds the points at offset i along x or z. The
    // search ends because tryBonusPoint refuses points out of reach, so a far enough ring takes
    // nothing.
    for (int i = 0; taken; ++i) {
        taken = false;
        for (int j = 0; j <= i; ++j) {
            taken |= tryBonusPoint(x + i, z + j);
            if (i > 0) taken |= tryBonusPoint(x + j, z + i);
        }
    }
}

bool Character::tryBonusPoint(int x, int z) {
    // Distance is tested first, so TryToGetPoint is asked only for points within 1 of the
    // character. Everything below is the reward and runs only once the point has been obtained.
    if (!Utils::CheckPlanarDistance(Position(), Vec3(x, 0, z), 1) || !GameCore::Bonuses->TryToGetPoint(x, z))
        return false;
    if (const int heal = passivesTrigger->GetCollectorValue(); heal > 0) addHealth(heal);
    AddExp(kBonusPointExp);
    GameCore::AddBottle(viewID, 1);

    collectParticles->Play();
    Core::Audio->PlayUI(AudioManager::UISoundType::CollectGem);
    if (Object* effect = Core::GetFromPool(Core::GameSettings->Templates.gemPickUpFX)) effect->SetPosition(Position());
    Core::UI->levelProgressEffect->Emit(Random::Cosmetic().Range(1, 3), Position());
    return true;
}

}  // namespace ferro
