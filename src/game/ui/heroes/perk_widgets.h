// How perks and abilities are shown outside a match.
#pragma once

#include "game/data/economy.h"
#include "game/data/stats_container.h"
#include "game/ui/ui_base.h"

namespace ferro {

struct PerkData;

// One perk of a hero or an item. A tap explains it.
class PerkItemUI : public Component {
public:
    void Load(ComponentFields& f) override;
    void SetPerk(const EquipPerk& perk);
    void SetBackground(const std::string& sprite);

private:
    void OnCreate() override;

    Ref<Image> iconImg, bgImg;
    Ref<Text> perkLevelField;
    Ref<Button> btn;
    EquipPerk target;
};

// One of a hero's four abilities, or the rank that opens it.
class AbilityUIItem : public Component {
public:
    void Load(ComponentFields& f) override;
    // A null perk is a locked slot.
    void SetActive(const PerkData* perk, Quality requiredQuality) { Set(perk, requiredQuality, "active"); }
    void SetPassive(const PerkData* perk, Quality requiredQuality) { Set(perk, requiredQuality, "passive"); }

private:
    void OnCreate() override;
    void Set(const PerkData* perk, Quality requiredQuality, std::string_view statusKey);

    Ref<Image> iconImage, bgImage;
    Ref<Button> btn;
    Ref<Text> nameField, statusField;
    Ref<Object> requiredRankField, lockImage;
    const PerkData* shownPerk = nullptr;
};

// Explains one perk at one level.
class UIPerkInfo : public UIBase {
public:
    // The number that stands for "{0}" in the perk's description: mostly a percentage.
    static std::string DescribedValue(const PerkData& perk, int level);

    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(const PerkData& perk, int level);

private:
    Ref<Button> okBtn;
    Ref<Text> titleField, levelField, perkDescriptionField;
    Ref<Image> iconImg, bgImg;
};

// A hero and their abilities, for an offer's rewards.
class UISkinInfo : public UIBase {
public:
    void Load(ComponentFields& f) override;
    using UIBase::Show;
    void Show(int skinId);

private:
    std::vector<Ref<PerkItemUI>> heroPerksUI;
    Ref<Object> noPerks;
    Ref<Text> heroNameField, heroQualityField;
    Ref<Image> icon, bg;
};

// A turntable for a model on display.
class WeaponShopRotation : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnFrame(float deltaTime) override;

    float rotationSpeed = 110;
};

}  // namespace ferro
