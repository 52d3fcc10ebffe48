/*
 * Draws two screens from the player's profile: the miner's chest with its countdown, and the VIP
 * offer. Each subscribes its Refresh to profile changes in Init and calls it from Show, so an open
 * screen follows the profile and keeps no copy of its own. The miner's screen also redraws on the
 * global second tick, and its claim button hands over to the miner manager.
 */
#include "game/ui/rewards/miner_and_vip.h"

#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/data/game_settings.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/progression/miner_manager.h"
#include "game/ui/rewards/countdown.h"

namespace ferro {

FERRO_COMPONENT(UIMiner);
FERRO_COMPONENT(UIVip);

void UIMiner::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Require("chestSprites", chestSprites);
    f.Bind("paidContainer", paidContainer);
    f.Bind("unpaidContainer", unpaidContainer);
    f.Bind("chestHand", chestHand);
    f.Bind("claimReward", claimReward);
    f.Bind("rewardInChestField", rewardInChestField);
    f.Bind("timerField", timerField);
    f.Bind("termsField", termsField);
    f.Bind("progress", progress);
    f.Bind("chestImage", chestImage);
}

void UIMiner::Init() {
    claimReward->onClick.Subscribe(this, [] { Core::MinerManager->Claim(); });
    Core::Player->OnChanged.Subscribe(this, &UIMiner::Refresh);
    GlobalEvents::onSecond.Subscribe(this, &UIMiner::Refresh);
    Core::MinerManager->UpdateRestoreByType();
}

void UIMiner::Show() {
    UIBase::Show();
    Core::MinerManager->UpdateRestoreByType();
    Refresh();
}

void UIMiner::Refresh() {
    constexpr int kSecondsPerDay = 86'400;
    // The subscriptions go on while the screen is hidden, so hidden calls end here; Show opens the
    // screen first and then refreshes.
    if (!Active) return;
    const MinerManager& miner = *Core::MinerManager;
    const MinerData& rules = Core::GameSettings->Miner;
    paidContainer->SetActive(miner.IsActive());
    unpaidContainer->SetActive(!miner.IsActive());
    termsField->SetText(Localization::Format("miner_terms", rules.maxMinerChest, rules.restorePeriodSec / 60, rules.minerDurationSec / kSecondsPerDay, rules.totalMinerCrystals));

    const int inside = miner.CrystalsInside();
    const bool full = inside == rules.maxMinerChest;
    const Countdown next(miner.SecondsToNextCrystal());
    rewardInChestField->SetText(fmt::format("{}/{}", inside, rules.maxMinerChest));
    progress->SetFill(float(inside) / float(rules.maxMinerChest));
    // A negative wait reads as full too, so no countdown below zero is shown.
    timerField->SetText(full || miner.SecondsToNextCrystal() < 0 ? Localization::Get("full") : fmt::format("{:02}:{:02}:{:02}", next.hours, next.minutes, next.seconds));
    // 0 to 3 crystals take sprite 0, 4 to 13 sprite 1, 14 to 20 sprite 2, and more take sprite 3.
    // The bounds are fixed and do not follow maxMinerChest.
    chestImage->SetSprite(chestSprites[inside <= 3 ? 0 : inside <= 13 ? 1 : inside <= 20 ? 2 : 3]);
    chestHand->SetActive(full);
    // A part-filled chest can be claimed too.
    claimReward->SetInteractable(inside > 0);
}

void UIVip::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("buyBtn", buyBtn);
    f.Bind("owned", owned);
}

void UIVip::Init() { Core::Player->OnChanged.Subscribe(this, &UIVip::Refresh); }

void UIVip::Show() {
    UIBase::Show();
    Refresh();
}

void UIVip::Refresh() {
    const bool hasVip = Core::Player->Balance().VipActive;
    buyBtn->SetActive(!hasVip);
    owned->SetActive(hasVip);
}

}  // namespace ferro
