#pragma once

#include "engine/base/event.h"

namespace ferro {

class Reward;
struct PlayerEquipmentItem;

// What the profile and its rules have to show the player. The screens and the audio listen, so the rules need neither.
struct ProfileNews {
    // For the reward popup.
    static inline Event<const Reward&> onRewardShown;
    // A reward that is taken with a sound in place of the popup.
    static inline Event<> onRewardHeard;
    // Before the experience is added: the level, the experience inside it, the gain, and what the next level needs.
    static inline Event<int, int, int, int> onExpGain;
    // A new item other than the default weapon or armor.
    static inline Event<const PlayerEquipmentItem&> onNotableItem;
    static inline Event<int /*heroId*/> onHeroBoughtInApp;
};

}  // namespace ferro
