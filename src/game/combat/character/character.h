#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "game/combat/character/perks_progress.h"
#include "game/combat/character/statuses.h"
#include "game/combat/pickups/power_up_type.h"

namespace ferro {

class BotController;
class CharSkin;
class CharWeapon;
class CharacterRotatingWeapon;
class HealthItem;
class MagicWall;
class ParticleSystem;
class PassivesTrigger;
class PlayerDataUI;
class PlayerInput;
class PortalCrystal;
class PowerUp;
class RigidBody;
class SummonController;
class Trap;
struct SpellData;
struct SpellPerk;

// Damage is whole: every factor is applied in single precision and cut off before the next.
inline int64_t ScaleDamage(int64_t damage, float factor) {
    return TruncateToLong(float(damage) * factor);
}

// A fighter: the player, a bot or a summon, told apart only by the controller on the same object.
// Each group of members below is defined in the character_*.cpp file of its topic.
class Character final : public Component {
public:
    enum class DamageSource { Weapon, Trap, Poison, Punch, Suicide, MagicArea, Lightning, Aoe };

    struct PowerUpActive {
        PowerUpType type;
        float timeLeft;
        float totalTime;
    };

    // The characters that an area attack finds. Those beyond its size are not seen.
    using Crowd = std::array<Character*, 10>;
    static std::span<Character*> FindAround(Vec3 center, float radius, Crowd& crowd);

    static constexpr int maxPlayerNameLength = 12;
    static constexpr float killStreakTime = 6;
    // The player is dead and has not answered the revive offer yet.
    static inline bool meWaitingForAdsLife = false;

    void Load(ComponentFields& f) override;

    bool isBot() const { return bot != nullptr; }
    bool isMine() const { return !isBot(); }
    bool isDead() const { return perksProgress->health == 0; }
    Vec3 Position() const { return Obj().Position(); }
    // The character that summoned this one, if any.
    Character* Master() const;
    // Itself, its master, its summons and its master's other summons.
    bool IsAlly(const Character& other) const;
    bool isTargetOkay(const Character* target) const { return target && !target->isDead() && !IsAlly(*target); }
    // The spell that its elements make; null when the table has none for them.
    const SpellData* Spell() const;
    void PlaySound(const std::string& clip) const;

    // Spawning.
    void SpawnRandom(bool firstSpawn);
    void SetCharSkin(int skinId);
    void SetVictory(bool active);

    // Movement.
    float GetMoveSpeed() const;
    void SetMoveSpeedFactor(float factor);
    void updateMoveSpeed() { moveSpeed = GetMoveSpeed(); }
    // A popup is in the player's way.
    bool blockInput() const;
    void SpawnStepParticles(bool stepType);
    // Puts the character somewhere else at once, as a spawn or a teleport does: the distance does not count as run,
    // and nothing that traces its way (blade and power-up wakes, a dash's smoke) reaches back to where it stood.
    void PlaceAt(Vec3 position);
    // Moves the character along with whatever holds it. The distance does not count as run; its wakes follow.
    void CarryTo(Vec3 position);
    // After being carried through the air: steps onto the nearest walkable ground, or returns to `takeOff`.
    void Land(Vec3 takeOff);

    // Damage. ApplyHit is called on the attacker; ApplyDamage on the victim, and is true when that is dead after it.
    void ApplyHit(Character* toChar, int64_t damage, DamageSource source, Vec3 ragdollDirection, float ragdollPower);
    bool ApplyDamage(int64_t damage, Character* from, bool isCritical, bool poisonAttack, DamageSource damageSource);
    void Suicide();
    void addHealth(int64_t number);

    // Progression.
    void AddExp(int exp);
    void AddKillExp(int victimLevel);
    void SetGameLevel(int level);
    void SetHealthPercent(float percent);
    void updateMaxHealth();

    // Statuses (statuses.cpp).
    void addStatus(std::unique_ptr<BaseCharStatus> newStatus);
    template <class Status, class... Args>
    void Inflict(Args... args) {
        if (!isDead()) addStatus(std::make_unique<Status>(*this, args...));
    }
    bool isFrosted() const { return _isFrosted; }
    bool isDirted() const { return _isDirted; }
    bool isStuned() const { return _isStuned; }
    void SetFrosted(bool on);
    void SetDirted(bool on);
    void SetStuned(bool on);

    // Abilities.
    void Dash(float power, bool undeadDash, bool attack, float damageFactor);
    void BuildWall(const PerkData& perk);
    void ActivateShield(float seconds);
    void StartInvisiable(float seconds);
    void StartAstralForm(float seconds);
    void StartRage(float seconds);
    void MeleeMagicHit(float damageFactor);
    void MeleeStunHit(float effectSeconds);
    void CircleMagicHit(float damageFactor);
    void CircleFrostHit(float effectSeconds);
    void SummonZombie(const std::vector<float>& values);
    void SummonElemental(const std::vector<float>& values);
    void SetInvisiable(bool active);
    void SetAstralForm(bool active);
    void SetRage(bool active);
    void SetActiveStoneForm(bool active, const SpellPerk* perk);
    void Push(float power, Vec3 direction) { collisionVelocity = direction * power; }

    // Contacts.
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The tutorial's part in a throw.
    void onTutorialThrow();

    Event<int, int> onStatsChanged;          // kills, deaths
    Event<int64_t, int64_t> onChangeHealth;  // health, max health
    Event<int, int, int> onChangeExp;        // experience, what the next level needs, level
    Event<Character&, Character&> onKill;    // killer, victim
    Event<Character&> onDead;
    Event<> onLevelUp;
    Event<PerkType, int> onPerksUpgraded;  // perk, level

    int viewID = 0;
    std::string playerName;
    CharConfig charConfigs;
    std::shared_ptr<PerksProgress> perksProgress;
    std::vector<std::unique_ptr<BaseCharStatus>> statuses;
    int Kills = 0;
    int Deaths = 0;
    int CollectedPortalCrystals = 0;

    Ref<CharSkin> skin;
    Ref<CharWeapon> weapon;
    Ref<PassivesTrigger> passivesTrigger;
    Ref<PlayerInput> input;
    Ref<BotController> bot;
    Ref<SummonController> Summon;
    Ref<Object> forwardDirection;  // the frame that moves are given in
    Ref<PlayerDataUI> playerUI;
    Ref<ParticleSystem> fireParticles, poisonParticles;

    bool IsSummon = false;
    bool Initialized = false;
    bool Spawned = false;
    bool isVictory = false;
    bool isCharOnIsland = false;
    bool undead = false;
    bool IsInvisiable = false;
    bool IsAstralForm = false;
    bool IsRage = false;
    bool isStoneForm = false;
    bool isWhirlActive = false;
    bool isHastePowerUpActive = false;
    bool isRegenPowerUpActive = false;
    bool isQuadDamagePowerUpActive = false;

private:
    // The rest island's bonuses, in the order of the popup's types.
    enum class IslandBonus { Heal, Perk, Damage, MaxHealth };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void frameStep(float deltaTime);
    void physicsStep();
    void secondStep();
    // A delayed action that is dropped when the character is gone by then.
    void after(float seconds, std::function<void()> action);

    // Spawning.
    void enterMatch();
    void takeIdentity();
    void setPlayerName(std::string_view name);
    void SetActive(bool active);
    void resetStates();
    void resetProgress();
    void addStartingPerks();
    void chooseSpawnPosition();
    void updateScale();

    // Movement.
    void steer(float deltaTime);
    void updateSkin();
    void updateCloudParticles(float deltaTime);

    // Damage.
    int64_t reduceDamage(int64_t damage, Character* from, DamageSource source);
    float sourceFactor(DamageSource source) const;
    void creditPlayerHit(const Character& player, DamageSource source) const;
    void triggerImmortality();
    void die(Character* from);
    void countKill(Character& victim);
    void addKill(bool checkStreak);
    void checkKillstreak();
    void applyRingPoison();
    void applyFlameAura();
    void updateFieryFootprints();

    // Progression.
    void onChangeHealthEvent();
    void onPerkUpgraded(PerkType type, int level, bool fromLevelUp);
    void updateDamageFactors();

    // Statuses.
    void updateStatuses(float deltatime);
    void clearHindrances();

    // Abilities.
    void showFor(Object& effect, float seconds);

    // Contacts.
    void punch(Character& other);
    void takeHealthItem(HealthItem& item);
    void takePortalCrystal(PortalCrystal& crystal);
    void touchRotatingWeapon(const CharacterRotatingWeapon& blades);
    void touchIsland(const Object& marker);
    void grantIslandBonus(IslandBonus bonus);
    void upgradeWithBanner(PerkType type);
    void updateTraps();
    void activatePowerUp(const PowerUp& stand);
    const PowerUpActive* findPowerUp(PowerUpType type) const;
    void updatePowerUps();
    void updatePowerUpEffects(float deltaTime);
    void checkBonusPoints();
    bool tryBonusPoint(int x, int z);

    // Death.
    void myDeath();
    void quitWhileDead();
    void offerRevive();
    void revive();
    void dropPortalCrystals();
    void sendFinishGameAnalytics() const;
    static Routine waitAdsAndGoNextArena(Ref<Character> self);
    void onInterstialCanceled() { intestialCanceled = true; }

    // The tutorial.
    void onTutorialSpawn();
    void onTutorialMove();
    void checkTutorialKills();
    int missingExp() const { return perksProgress->targetExp() - perksProgress->gameExp; }

    Ref<Collider> col;
    Ref<RigidBody> rb;
    Ref<CharacterRotatingWeapon> rotatingWeapon;
    Ref<MagicWall> shieldGraphics;
    std::vector<Ref<ParticleSystem>> stepsParticles;
    Ref<ParticleSystem> cloudParticles, collectParticles, healParticle, perkParticle, respawnParticle,
        lifestealParticle;
    Ref<ParticleSystem> dashParticles, attackDashParticles, shadowDashParticles, invisiableParticles;
    Ref<ParticleSystem> flameAuraParticles, deathParticles;
    Ref<Object> frostMarker, dirtMarker, stunMarker, groundMarker;
    Ref<Object> powerUpHasteEffect, powerUpRegenerateEffect, astralFormGraphics, rageEffect;
    Ref<Object> meleeActionEffect, circleActionEffect, frostbiteEffect;

    float moveSpeedFactor = 1;
    float moveSpeed = 0;
    float turnSpeed = 1000;
    float collisionForce = 10;
    float collisionVelocityDecrease = 25;
    float dashVelocityDecrease = 50;
    Vec3 velocity = kZero;
    Vec3 collisionVelocity = kZero;
    Vec3 dashVelocity = kZero;
    Vec3 lastPosition = kZero;  // at the last frame
    Vec3 prevPosition = kZero;  // at the last check of the run animation
    int physicsStepCounter = 0;
    float cloudParticlesTimer = 0;
    float nonZeroVelocityTimer = 0;
    float prevAngle = 0;

    float poisonDamageReductionFactor = 1;
    float weaponDamageReductionFactor = 1;
    float trapsDamageReductionFactor = 1;
    float punchDamageReductionFactor = 1;
    int addPunchDamage = 0;
    const SpellPerk* stoneFormPerk = nullptr;
    int64_t flameAuraDamage = 0;
    bool fieryFootprints = false;
    Vec3 prevFieryFootprints = kZero;
    int killStreakCounter = 0;
    std::optional<double> lastKillTime;
    bool _isFrosted = false;
    bool _isDirted = false;
    bool _isStuned = false;

    std::vector<Ref<Trap>> activeTraps;
    float applyTrapDamageTimer = 0;
    std::vector<PowerUpActive> activePowerUps;
    float timeFromRegeneration = 0;
    std::array<bool, 4> islandBonusTaken{};  // by IslandBonus
    bool teleportTaken = false;

    float deathTimer = 0;
    bool suicied = false;
    bool intestialCanceled = false;
    int droppedPortalCrystals = 0;
};

}  // namespace ferro
