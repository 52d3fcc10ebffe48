#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/widgets_fwd.h"
#include "game/combat/pickups/power_up_type.h"

namespace ferro {

class Animation;
class Character;
struct PerkData;

// The icon of a passive that is at work, with the time it has left and its number of stacks.
class PassiveItemUI final : public Component {
public:
    void Load(ComponentFields& f) override;
    // The first takes only the perk that it shows already, the second only while it is free.
    bool TryToUpdateData(const PerkData* newPerk, float time, int number);
    bool TryToSetData(const PerkData* newPerk, float time, int number);
    void TryToClear(const PerkData* oldPerk);
    void Clear();

private:
    Ref<Image> icon;
    Ref<Text> numberField;
    const PerkData* perk = nullptr;
};

// The panel over a character's head: name, health, power-ups and passives. The player's own is drawn over everything
// else of the battle, so that numbers, sparks and the panels of a crowd around them never hide it.
class PlayerDataUI final : public Component {
public:
    void Load(ComponentFields& f) override;

    void SetCharacter(Character& character);
    bool IsBusy() const { return targetChar != nullptr; }

    void SetName(std::string_view name);
    void SetHealth(int64_t health, int64_t maxHealth, bool isMine);
    // `fill` is the share of its time that is left.
    void SetPowerUp(PowerUpType type, bool active, float fill);
    void SetPassiveData(const PerkData* perk, float time, int number);
    void CancelPassive(const PerkData* perk);
    void ClearPassives();

    void PlayLevelUp();
    void PlayEvasion() { playAction("perk_evasion"); }
    void PlayImmortality() { playAction("perk_immortality"); }

private:
    void OnEnable() override;
    void OnLateFrame(float) override;
    void playAction(std::string_view key);

    Ref<Character> targetChar;
    Ref<Box> box;
    Ref<Canvas> canvas;
    int ownOrder = 0;
    Ref<Object> content;
    Ref<Text> playerNameField, healthField, actionUIField;
    Ref<Image> healthFill;
    std::vector<Ref<Box>> healthBorders;  // a mark for every hundred
    std::array<Ref<Image>, 3> powerUps;   // by PowerUpType, from QuadDamage on
    std::vector<Ref<PassiveItemUI>> passives;
    Ref<Animation> levelUpAnimation, actionUIAnimation;
};

}  // namespace ferro
