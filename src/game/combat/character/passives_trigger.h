#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/perk_type.h"

namespace ferro {

class Character;
struct PerkData;

// The state of a hero's passive perks: stacks, cooldowns, and the factors that follow from them. Every trigger and
// factor is neutral for a hero without that passive. The state outlasts the character's deaths.
class PassivesTrigger final : public Component {
public:
    explicit PassivesTrigger(Character& owner) : owner(owner) {}

    // The slot that holds this passive unlocked, or -1.
    int GetSkinPerk(PerkType type) const;

    // After a hit.
    void vampiricTrigger(int64_t damage);
    void passionTrigger() { addStack(passions); }
    void pursuitTrigger() { addStack(pursuites); }
    void adrenalinTrigger();
    // The last three together.
    void hitTriggers();

    // After a kill.
    void absorptionTrigger();
    void bloodlustTrigger() { addStack(bloodlusts); }
    void excitementTrigger() { addStack(excitements); }
    void murdererTrigger();

    // When hurt.
    void revengeTrigger();
    void curseTrigger(Character* attacker);
    bool TriggerImmortal();

    float GetPassionFactor() const { return sumFactor(passions); }
    float GetBloodLustFactor() const { return sumFactor(bloodlusts); }
    float GetPursuiteFactor() const { return powerFactor(pursuites); }
    float GetExcitementFactor() const { return powerFactor(excitements); }
    float GetMurdererFactor() const { return std::pow(valueOr(PerkType::pMurderer, 1), float(murdererIndex)); }
    float GetBerserkFactor() const;
    float GetAdrenalinFactor() const;
    float GetEvasionFactor() const { return valueOr(PerkType::pEvasion, 0); }
    float GetAlhemistFactor() const { return valueOr(PerkType::pAlchemist, 1); }
    int GetCollectorValue() const { return TruncateToInt(valueOr(PerkType::pCollector, 0)); }
    int64_t GetFlameAuraDamage() const { return TruncateToLong(valueOr(PerkType::pFlameAura, 0)); }
    bool GetFieryFootprints() const { return held(PerkType::pFieryFootprints) != nullptr; }

private:
    struct Stacks {
        PerkType type;
        std::vector<double> expiries{};  // oldest first
    };

    void OnFrame(float) override;
    const PerkData* held(PerkType type) const;
    float valueOr(PerkType type, float fallback) const;
    bool rolls(PerkType type) const;

    void addStack(Stacks& stacks);
    void updateStacks(Stacks& stacks);
    float sumFactor(const Stacks& stacks) const;
    float powerFactor(const Stacks& stacks) const;

    // Starts the passive's cooldown, and is true, when it is held and ready.
    bool fire(PerkType type);
    Routine passiveTimerAction(int slot, const PerkData* perk);

    Character& owner;                          // on the same object
    std::array<double, 2> skinPassivesTime{};  // by slot: when the cooldown ends
    Stacks passions{PerkType::pPassion}, pursuites{PerkType::pPursuit};
    Stacks bloodlusts{PerkType::pBloodLust}, excitements{PerkType::pExcitement};
    double adrenalinTime = 0;
    int murdererIndex = 0;
};

}  // namespace ferro
