#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/data/perk_type.h"

namespace ferro {

class Character;
class RigidBody;
class Trail;
class WeaponEffectPivot;
struct SpellData;
struct SpellPerk;

// A thrown weapon or spell in flight, with everything that perks and spells make it do. It comes from a pool, and
// goes back a while after its flight has ended, when its burst has played.
class Bullet final : public Component {
public:
    struct Launch {
        const SpellData* spell;
        Character* owner;
        Vec3 position;
        Vec3 direction;
        Vec3 viewStartPosition;  // the look starts in the thrower's hand, and drifts into line
        float maxDistance;
        float damageFactor;
        Character* dontTouchThisCharacter = nullptr;
        bool isSplit = false;  // a slow piece that touches nothing, and only bursts at its end
    };

    // Takes the spell's projectile from its pool and throws it. Null without a pool.
    static Bullet* Spawn(const Launch& launch);

    void Load(ComponentFields& f) override;
    void Throw(const Launch& launch);
    void DestroyBullet();
    bool IsStoped() const { return flight.stop; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // The first projectile of a wave, whose list of hits the whole volley shares.
    Lease<Bullet> waveParentBullet;

private:
    // Someone whom the projectile takes along.
    struct Passenger {
        Ref<Character> character;
        Vec3 takeOff = kZero;
    };

    // What starts afresh with each throw.
    struct Flight {
        bool stop = false;
        bool isSplited = false;
        float returnTimer = 0;
        float damageFactor = 1;
        float snowBallFactor = 1;
        float maxDistance = 0;
        float distanceCounter = 0;
        Vec3 prevPosition = kZero;
        Ref<Character> dontTouchThisCharacter;

        bool piercesPlayers = false;
        bool piercesObstacles = false;
        bool rebounds = false;

        Ref<Character> autoAimTarget;
        float autoAimTimer = 0;
        Passenger rider;
        Ref<Character> stoneFormBotTarget;
        float updateStonFormBotTargetTimer = 0;
        float damageInRadiusTimer = 0;
        float lightningInRadiusTimer = 0;
        float whirlDamageTimer = 0;
        float fireAreaPrevSpawnDistance = 0;
        Vec3 fireAreaPrevSpawnPos = kZero;
        int fireAreaTrailIndex = 0;
    };

    // bullet.cpp: the flight.
    void OnFrame(float deltaTime) override;
    void OnDisable() override;
    const SpellPerk* carried(PerkType type) const;
    int64_t damageTimes(float factor) const;
    void setVelocity(Vec3 direction);
    void showWeapon();
    void putWeaponAway();
    void measureDistance();
    void finish(Character* target = nullptr);
    void hitObstacle();
    void rebound();

    // bullet_behaviours.cpp: what spells do on the way.
    void updateBehaviours(float deltaTime);
    Character* getNearesTarget() const;
    void updateAutoAim(const SpellPerk& perk, float deltaTime);
    void updateFireTrail(const SpellPerk& perk);
    void updateSnowball();
    void updateBurnAura(const SpellPerk& perk, float deltaTime);
    void updateLightningAura(const SpellPerk& perk, float deltaTime);
    void updateStoneForm(const SpellPerk& perk, float deltaTime);
    Vec3 riderSteering(float deltaTime);
    void updateWhirl(const SpellPerk& perk, float deltaTime);
    void dropPassengers();

    // bullet_hits.cpp: what they do on arrival.
    bool hasHit(const Character& character) const;
    void playerHit(Character& character);
    void applyHitEffects(Character& character);
    void burn(Character& character);
    void lifesteal(int64_t damage);
    void areaHit(Character& target, float damageFactor, float ragdollPower);
    void runExplosion(bool disable, Character* target);
    void aoeDamage(const SpellPerk& perk, const Character* directTarget);
    void splitIntoIcicles(Character& hit);
    void scatterPieces(const SpellData& pieceSpell, int count, float viewHeight, float damageFactor, Character* spared);

    Ref<RigidBody> rb;
    Ref<Object> pivot, view;
    Ref<Object> explosion, penetrationFx;
    Ref<Object> weaponHolder;  // only a projectile that looks like its thrower's weapon has one
    Ref<Object> weaponModel;
    Ref<WeaponEffectPivot> weaponEffect;
    std::vector<Ref<Trail>> trails;
    Vec3 basePosition = kZero;
    float baseScale = 1;

    const SpellData* spell = nullptr;
    Ref<Character> owner;
    Flight flight;
    std::vector<Ref<Character>> hitPlayers;
    std::vector<Passenger> whirlChars;
};

}  // namespace ferro
