#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

struct SpellData;

// One spell's place in the book. It opens the spell's page once the spell is known.
class SpellInfoBtn : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(const SpellData& spell);
    void OnShown();

private:
    const SpellData* data = nullptr;
    Ref<Image> icon;
    Ref<Object> bgActive, bgLocked, attention;
    std::vector<Ref<Image>> elements;
};

// Every spell of the elements, on a shelf for each number of elements.
class UISpellBook : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

    static bool HasNotTakenRewards();

private:
    void updateBtns();

    std::vector<Ref<Object>> shelves;
    std::vector<Ref<SpellInfoBtn>> btns;
};

// One spell's page: what it does, its kills, and the gems for its levels.
class UISpellInfo : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(const SpellData& spell);

private:
    void Claim(const SpellData& spell, int multiplier);

    const SpellData* target = nullptr;
    Ref<Image> icon, progress;
    std::vector<Ref<Image>> stars, elements;
    std::string activeStar, emptyStar;
    Ref<Text> title, desc, progressText, rewardValue1, rewardValue2, adsRewardValue;
    Ref<Object> rewardContainer, progressContainer, rewardLabel;
    Ref<Button> getRewardBtn, getAdsRewardBtn;
};

}  // namespace ferro
