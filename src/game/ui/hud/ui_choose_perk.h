#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

struct PerkData;

// Offers three perks for each battle level that the player gains. The cards spin briefly before they settle, and
// levels gained meanwhile wait their turn.
class UIChoosePerk : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;

    // One more level-up to offer.
    void Show() override;
    // Also drops the level-ups that wait.
    void Hide() override;
    void ResetOrder();
    // Counts a level that was gained without a choice.
    void addFakeStep() { ++currentLevel; }
    // A choice is open, or the next one opens in a moment.
    bool IsOpen() const { return Active || upgradesOrder > 0; }
    // Where the cards stand once they have sprung into place, in the units of the screen.
    Rect CardsRect() const;

private:
    struct Card {
        Ref<Button> btn;
        Ref<Image> bg, icon;
        Ref<Text> title;
        Ref<Sparkles> elementParticles;
    };
    static constexpr float waitTime = 0.035f;

    void OnFrame(float deltaTime) override;
    void generatePerks();
    static void setPerkData(const Card& card, const PerkData& perk, bool isRealValue);
    void Choose(size_t index);
    void GoOnToNextOffer();

    Ref<Box> window;
    std::vector<Card> perkItems;
    std::vector<const PerkData*> perksData;
    int currentLevel = 0;  // offers made for this progress
    int64_t perkProgressId = 0;
    int upgradesOrder = 0;  // level-ups behind the open choice
    bool isShowing = false;
    bool isGenerated = false;
    bool playGenerateAnimation = false;
    float waitTimer = 0;
    int iterationIndex = 0;
};

}  // namespace ferro
