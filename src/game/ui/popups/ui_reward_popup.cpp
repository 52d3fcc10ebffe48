/*
 * Rewards reach this popup from ProfileNews or by a direct call, and are shown one at a time from
 * a shared vector. The first one opens the popup, and those that come while it is open only join
 * the vector. The OK button goes through Hide, which lays out the next reward until none is left
 * and only then closes.
 */
#include "game/ui/popups/ui_reward_popup.h"

#include "game/profile/profile_news.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UIRewardPopup);

void UIRewardPopup::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("rewardImage", rewardImage);
    f.Bind("numberField", numberField);
    f.Bind("moneyIconImage", moneyIconImage);
    f.Bind("itemNameField", itemNameField);
    f.Bind("keyTip", keyTip);
    f.Bind("leagueIcon", leagueIcon);
    f.Bind("okBtn", okBtn);
    f.Bind("sparkles", sparkles);
}

void UIRewardPopup::Init() {
    okBtn->onClick.Subscribe(this, &UIRewardPopup::Hide);
    ProfileNews::onRewardShown.Subscribe(this, [this](const Reward& reward) { Show(reward); });
}

void UIRewardPopup::Show(const Reward& reward) {
    rewardsToShow.push_back(reward);
    if (Active) return;
    // ShowNext takes the reward out of the vector as it lays it out, so the vector holds just
    // those still to come.
    ShowNext();
    Show();
    PlaySound(UISound::ChestShow);
}

void UIRewardPopup::Hide() {
    // Empty means that the reward on screen is the last. If A opened the popup and B and C came
    // meanwhile, the first press shows C, the second B, and the third closes.
    if (rewardsToShow.empty()) return UIBase::Hide();
    ShowNext();
    sparkles->Play();
}

void UIRewardPopup::ShowNext() {
    // The vector must not be empty here; both callers see to that.
    LayOut(rewardsToShow.back());
    rewardsToShow.pop_back();
}

void UIRewardPopup::ShowAmount(int number, const std::string& moneyIcon) {
    SetShown(true, rewardImage, numberField, moneyIconImage);
    numberField->SetText(Utils::NumberWithSpacec(number));
    moneyIconImage->SetSprite(moneyIcon);
}

void UIRewardPopup::ShowNamed(Image& image, const std::string& sprite, const std::string& name) {
    SetShown(true, &image, itemNameField);
    image.SetSprite(sprite);
    itemNameField->SetText(name);
}

void UIRewardPopup::LayOut(const Reward& reward) {
    // The reward types share these widgets, so what the previous reward turned on has to go off
    // first.
    SetShown(false, rewardImage, numberField, moneyIconImage, itemNameField, keyTip, leagueIcon);
    rewardImage->SetSprite(reward.icon());
    const int id = reward.valueInt;
    switch (reward.type) {
        using enum RewardType;
        case MoneySoft: return ShowAmount(reward.number, Icons().SoftMoneySmall);
        case MoneyHard: return ShowAmount(reward.number, Icons().HardMoneySmall);
        case MoneySoftByLevel: return ShowAmount(reward.FinalNumber(), Icons().SoftMoneySmall);
        case PortalCrystals: return ShowAmount(reward.number, Icons().PortalCrystals);
        case Energy: return ShowAmount(reward.number, reward.icon());
        case SkinUnlock:
            return ShowNamed(*rewardImage, Core::GameData->GetIconBySkin(id), Core::GameData->GetSkin(id).skinName());
        case WeaponUnlock:
            return ShowNamed(*rewardImage, Core::WeaponsData->GetView(id).icon,
                             Localization::Get(Core::WeaponsData->GetWeapon(id).itemName()));
        case EquipItem:
            // For equipment, `number` carries the item's type and not an amount. An item that is
            // not found leaves the widgets hidden.
            if (const EquipItemData* item = Core::GameData->Equip.GetItem(id, PlayerEquipmentItemType(reward.number))) {
                ShowNamed(*rewardImage, item->icon, Localization::Get(item->itemName()));
            }
            return;
        case Key1:
        case Key2: return SetShown(true, rewardImage, keyTip);
        case NewWorldUnlocked:
            return ShowNamed(*rewardImage, Icons().GetWorldIcon(id), Localization::Get(WorldsData::GetWorlNameKey(id)));
        case LeagueUnlock: return ShowNamed(*leagueIcon, LeagueIcon(id), GameSettings::GetLeagueLocalization(id));
        default: return;
    }
}

}  // namespace ferro
