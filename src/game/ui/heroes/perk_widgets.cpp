/*
 * Fills the widgets that show perks and abilities, and the windows that explain them. PerkItemUI
 * and AbilityUIItem remember what they were last given, and a tap hands it to the shared perkInfo
 * window. That window turns the perk's stored factor into the number its description needs.
 * UISkinInfo reuses the perk widgets for a hero's abilities, and WeaponShopRotation merely turns
 * its object each frame.
 */
#include "game/ui/heroes/perk_widgets.h"

#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(PerkItemUI);
FERRO_COMPONENT(AbilityUIItem);
FERRO_COMPONENT(UIPerkInfo);
FERRO_COMPONENT(UISkinInfo);
FERRO_COMPONENT(WeaponShopRotation);

namespace {

std::string BackgroundOf(const PerkData& perk) {
    // A perk without a background of its own gets that of the lowest rank, q1.
    return perk.bg.empty() ? Icons().GetBackgroundByQuality(Quality::q1) : perk.bg;
}

}  // namespace

void PerkItemUI::Load(ComponentFields& f) {
    f.Bind("iconImg", iconImg);
    f.BindOwn(bgImg);
    f.Bind("perkLevelField", perkLevelField);
    f.BindOwn(btn);
}

void PerkItemUI::OnCreate() {
    btn->onClick.Subscribe(this, [this] {
        // With no perk set there is nothing to look up or explain, so the tap does nothing.
        if (target.perk != PerkType::None)
            Core::UI->perkInfo->Show(Core::GameData->Perks.GetPerk(target.perk), target.level);
    });
}

void PerkItemUI::SetPerk(const EquipPerk& perk) {
    // Kept for the tap, which then explains the same perk at the same level as shown.
    target = perk;
    const PerkData& data = Core::GameData->Perks.GetPerk(perk.perk);
    iconImg->SetSprite(data.icon);
    SetBackground(BackgroundOf(data));
    perkLevelField->SetText(StringsCache::GetNumber(perk.level));
}

void PerkItemUI::SetBackground(const std::string& sprite) {
    bgImg->SetSprite(sprite);
}

void AbilityUIItem::Load(ComponentFields& f) {
    f.Bind("iconImage", iconImage);
    f.Bind("bgImage", bgImage);
    f.BindOwn(btn);
    f.Bind("nameField", nameField);
    f.Bind("statusField", statusField);
    f.Bind("requiredRankField", requiredRankField);
    f.Bind("lockImage", lockImage);
}

void AbilityUIItem::OnCreate() {
    btn->onClick.Subscribe(this, [this] {
        // Abilities are explained at level 1, and a locked slot ignores the tap.
        if (shownPerk) Core::UI->perkInfo->Show(*shownPerk, 1);
    });
}

void AbilityUIItem::Set(const PerkData* perk, Quality requiredQuality, std::string_view statusKey) {
    // Keeps the pointer and not a copy, so the PerkData must live as long as it is shown here.
    // Null marks the slot as locked.
    shownPerk = perk;
    SetShown(perk, iconImage, statusField);
    SetShown(!perk, lockImage, requiredRankField);
    statusField->SetText(Localization::Get(statusKey));
    bgImage->SetSprite(perk ? Icons().GetBackgroundByQuality(requiredQuality) : Icons().EmptyInventoryCell);
    // A locked slot uses the name field for the rank that opens it.
    if (!perk) return ShowQuality(*nameField, requiredQuality);
    iconImage->SetSprite(perk->icon);
    nameField->SetText(Localization::Get(perk->title));
    // The field may last have shown a rank through ShowQuality, so its colour is set again.
    nameField->color = kWhite;
}

std::string UIPerkInfo::DescribedValue(const PerkData& perk, int level) {
    constexpr int kCritChancePerLevel = 5;
    const float value = perk.ValueByUpgradeFloat(level);
    // Turns a share into whole percent, so 1.254 becomes 125.
    const auto percent = [](float share) { return RoundToInt(share * 100); };
    switch (perk.type) {
        using enum PerkType;
        case ThrowDistance:
        case MaxHealth:
        case BonusGold:
        case BonusExp:
        // These are factors above one, shown as the gain: 1.25 gives 25.
        case BonusInGameExp: return std::to_string(percent(value) - 100);
        case BulletSpeed:
        case MoveSpeed:
        case FiremodeSides:
        // The value is itself the share to show: 0.3 gives 30.
        case FiremodeBack: return std::to_string(percent(value));
        // The factor shortens the reload, so the saving is shown: 0.8 gives 20.
        case ReloadSpeed: return std::to_string(percent(1 - value));
        case Damage: {
            float product = 1;
            // Damage factors compound from level 0 up to and including this one. Factors of 1, 1.1
            // and 1.1 make 1.21 at level 2, shown as 21.
            for (int i = 0; i <= level; ++i) product *= perk.ValueByUpgradeFloat(i);
            return std::to_string(percent(product) - 100);
        }
        // Computed from the level alone and not from the perk's value: level 3 gives 15.
        case CritChance: return std::to_string(level * kCritChancePerLevel);
        case LowerDamageFromWeapons:
        case LowerDamageFromPunches:
        case LowerDamageFromTraps:
        // The factor is the damage that remains, so the reduction is shown: 0.85 gives 15.
        case LowerDamageFromPoison: return std::to_string(100 - percent(value));
        // Other perks show their plain value, without any percentage.
        default: return fmt::format("{}", value);
    }
}

void UIPerkInfo::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("okBtn", okBtn);
    f.Bind("titleField", titleField);
    f.Bind("levelField", levelField);
    f.Bind("iconImg", iconImg);
    f.Bind("bgImg", bgImg);
    f.Bind("perkDescriptionField", perkDescriptionField);
}

void UIPerkInfo::Init() {
    okBtn->onClick.Subscribe(this, &UIPerkInfo::Hide);
}

void UIPerkInfo::Show(const PerkData& perk, int level) {
    titleField->SetText(Localization::Get(perk.title));
    levelField->SetText(StringsCache::GetNumber(level));
    iconImg->SetSprite(perk.icon);
    bgImg->SetSprite(BackgroundOf(perk));
    perkDescriptionField->SetText(Localization::Format(perk.description(), DescribedValue(perk, level)));
    // Opens the window after the fields are filled, so the perk explained before doesn't show
    // through.
    Show();
}

void UISkinInfo::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("heroPerksUI", heroPerksUI);
    f.Bind("noPerks", noPerks);
    f.Bind("heroNameField", heroNameField);
    f.Bind("heroQualityField", heroQualityField);
    f.Bind("icon", icon);
    f.Bind("bg", bg);
}

void UISkinInfo::Show(int skinId) {
    Show();
    const SkinData& hero = Core::GameData->GetSkin(skinId);
    const std::string background = Icons().GetBackgroundByQuality(hero.quality);
    std::vector<PerkType> abilities = hero.skinActives;
    // Actives come first, then passives. If a hero has more abilities than there are widgets, the
    // last ones aren't shown.
    abilities.insert(abilities.end(), hero.skinPassives.begin(), hero.skinPassives.end());
    for (size_t i = 0; i < heroPerksUI.size(); ++i) {
        SetShown(i < abilities.size(), heroPerksUI[i]);
        if (i >= abilities.size()) continue;
        heroPerksUI[i]->SetPerk({abilities[i], 1});
        // Must follow SetPerk, which puts the perk's own background there; here each ability wears
        // the hero's rank instead.
        heroPerksUI[i]->SetBackground(background);
    }
    SetShown(abilities.empty(), noPerks);
    icon->SetSprite(hero.icon);
    bg->SetSprite(background);
    heroNameField->SetText(hero.skinName());
    ShowQuality(*heroQualityField, hero.quality);
}

void WeaponShopRotation::Load(ComponentFields& f) {
    f("rotationSpeed", rotationSpeed);
}

void WeaponShopRotation::OnFrame(float deltaTime) {
    // Scaled by the frame time, so the turning speed doesn't depend on the frame rate: at 110, a
    // frame of 0.02 turns by 2.2.
    Obj().Rotate({0, rotationSpeed * deltaTime, 0});
}

}  // namespace ferro
