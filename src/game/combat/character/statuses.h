#pragma once

#include <cstdint>

#include "engine/base/ref.h"

namespace ferro {

class Character;

enum class CharStatus { None, Poison, HealOverTime, Frost, FireDot, Dirt, Stun };

// A timed condition on a character. It ticks every `period` seconds until its timer runs out.
class BaseCharStatus {
public:
    BaseCharStatus(Character& owner, float timer, float period);
    virtual ~BaseCharStatus() = default;

    virtual CharStatus getType() const = 0;
    // Whether a second one runs beside the first, in place of restarting it.
    virtual bool isStuckable() const { return false; }
    // Takes the new status's timing and nothing else.
    void addOver(const BaseCharStatus& newStatus);
    void update(float deltatime);
    virtual void onFinish() { isFinished = true; }

    bool isFinished = false;

protected:
    virtual void onTick() {}

    Character& owner;  // which owns the status
    float totalTime;
    float period;

private:
    bool isInfined;
    float timer;
    float lastTickTime;
};

// What poison and burning have in common: they hurt on behalf of someone, and outliving them counts for a quest.
class CharStatusHarmful : public BaseCharStatus {
public:
    static constexpr float kSeconds = 2;
    static constexpr float kPeriod = 0.25f;

    void onFinish() override;

protected:
    CharStatusHarmful(Character& owner, int64_t damage, Character* attacker);

    int64_t damage;
    Ref<Character> attacker;
};

// Deals `damage` every second.
class CharStatusPoison final : public CharStatusHarmful {
public:
    CharStatusPoison(Character& owner, int damage, Character* attacker);
    CharStatus getType() const override { return CharStatus::Poison; }

private:
    void onTick() override;
};

// Deals `damage` in all, spread over its ticks.
class CharStatusFireDot final : public CharStatusHarmful {
public:
    CharStatusFireDot(Character& owner, int64_t damage, Character* attacker);
    CharStatus getType() const override { return CharStatus::FireDot; }

private:
    void onTick() override;
};

class CharStatusHealOverTime final : public BaseCharStatus {
public:
    using BaseCharStatus::BaseCharStatus;
    CharStatus getType() const override { return CharStatus::HealOverTime; }
    bool isStuckable() const override { return true; }

private:
    void onTick() override;
};

// Holds one of the character's frost, dirt and stun flags for as long as it lasts.
template <CharStatus Type>
class CharStatusHindrance final : public BaseCharStatus {
public:
    CharStatusHindrance(Character& owner, float timer, float period) : BaseCharStatus(owner, timer, period) {
        Hold(true);
    }
    CharStatus getType() const override { return Type; }
    void onFinish() override {
        BaseCharStatus::onFinish();
        Hold(false);
    }

private:
    void Hold(bool on);
};

using CharStatusFrost = CharStatusHindrance<CharStatus::Frost>;
using CharStatusDirt = CharStatusHindrance<CharStatus::Dirt>;
using CharStatusStun = CharStatusHindrance<CharStatus::Stun>;

}  // namespace ferro
