/*
 * Shows what a world run earned, pays it and then offers the ways onward. Show measures the run,
 * fixes its pay in `total` and schedules the payment, and a watched ad later adds the difference
 * up to the multiplied amounts. Two flags, reset at each opening, keep the plain payment and the
 * ad's from being made twice. The buttons that lead on stay hidden until the experience popup has
 * closed or the ad has been watched, because the choice among them depends on the level and keys
 * that the player has by then.
 */
#include "game/ui/results/ui_game_rewards_arena.h"

#include "game/combat/character/character_stats.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/monetization/ads_manager.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"
#include "game/services/leaderboards_manager.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/results/ui_level_up.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/screen_tools.h"
#include "game/ui/shop/ui_open_case.h"
#include "game/ui/social/rate_us.h"

namespace ferro {

FERRO_COMPONENT(UIGameRewardsArena);

namespace {

CharacterStats RunStats() {
    // Without stats for the player, the run is measured from a default CharacterStats, so callers
    // need no null check.
    return GameCore::MinePlayerStats ? *GameCore::MinePlayerStats : CharacterStats();
}

float EquippedFactor(PerkType perk) {
    const int level = Core::Player->Equipment().GetStats().GetTotalPerkLevel(perk).level;
    return Core::GameData->Perks.GetPerk(perk).ValueByUpgradeFloat(level);
}

}  // namespace

void UIGameRewardsArena::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnWatchAds", btnWatchAds);
    f.Bind("btnHome", btnHome);
    f.Bind("btnRestart", btnRestart);
    f.Bind("btnNewWorldUnlocked", btnNewWorldUnlocked);
    f.Bind("btnOpenChestSoft", btnOpenChestSoft);
    f.Bind("btnOpenChestHard", btnOpenChestHard);
    f.Bind("softRewardField", plainFields.soft);
    f.Bind("expRewardField", plainFields.exp);
    f.Bind("portalRewardField", plainFields.portal);
    f.Bind("softRewardAdsField", adsFields.soft);
    f.Bind("expRewardAdsField", adsFields.exp);
    f.Bind("portalRewardAdsField", adsFields.portal);
    f.Bind("timeValueField", timeValueField);
    f.Bind("killsValueField", killsValueField);
    f.Bind("levelValueField", levelValueField);
    f.Bind("skinsBonusValueField", skinsBonusValueField);
    f.Bind("getXField", getXField);
    f.Bind("energyForRestartField", energyForRestartField);
    f.Bind("victoryTitle", victoryTitle);
    f.Bind("defeatTitle", defeatTitle);
}

void UIGameRewardsArena::Init() {
    Core::Player->OnChanged.Subscribe(this, &UIGameRewardsArena::updateEnergyColor);
    btnRestart->onClick.Subscribe(this, &UIGameRewardsArena::onRestart);
    btnWatchAds->onClick.Subscribe(this, [this] {
        if (adsCollected) return;
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "game_reward_arena",
                                      [self = Ref(this)] {
                                          // The ad ends later, when the screen may be gone, so the
                                          // callback holds a Ref and checks it.
                                          if (self) self->onAdWatched();
                                      },
                                      {});
    });
    btnHome->onClick.Subscribe(this, [] {
        Core::UI->SetState(UIState::Lobby);
        Core::UI->EquipTutorial->TriggerLobbyAfterGameResult();
    });
    btnNewWorldUnlocked->onClick.Subscribe(this, [] {
        Core::UI->SetState(UIState::GameWorlds);
        // This reward is only displayed: the popup does not call Take on what it shows.
        Core::UI->rewardPopup->Show(Reward(RewardType::NewWorldUnlocked, 0, GameModeArena::WorldUnlocked));
    });
    for (Button* chest : {btnOpenChestSoft, btnOpenChestHard}) {
        // Both chest buttons share one handler, which does not pass on the one pressed;
        // ShowForHeldKey gets no argument.
        chest->onClick.Subscribe(this, [] {
            Core::UI->SetState(UIState::Lobby);
            Core::UI->openCase->ShowForHeldKey();
        });
    }
}

void UIGameRewardsArena::Show() {
    constexpr float kCollectDelay = 0.25f;
    constexpr int kGoodRunKills = 10;
    if (Active) return;  // the state was applied again, and a run pays once
    UIBase::Show();
    const RunRewards::Run run = MeasureRun();
    if (run.kills >= kGoodRunKills) Core::UI->rateUs->Trigger("after_game_good_results");
    Core::PeriodicAds->Trigger();
    levelUp = adsCollected = collected = false;
    // Read before the payment, which may raise the level. ShowRoutes still has to know that the
    // player began at level 0.
    firstLevelUp = Core::Player->Balance().Level == 0;
    total = RunRewards::For(run, Core::GameData->GameReward);
    ShowRun(run);
    CountRun(run);
    // The payment comes a moment after the screen opens. If the ad is paid first, `collected` is
    // already set and this call does nothing.
    Core::WaitBefore(kCollectDelay, [self = Ref(this)] {
        if (self) self->collect();
    });
    HideRoutes();
    StartRoutine(ShowRoutesAfterExp());
}

RunRewards::Run UIGameRewardsArena::MeasureRun() const {
    const CharacterStats stats = RunStats();
    return {.seconds = TruncateToInt(stats.GameTime),
            .kills = stats.Kills,
            .level = stats.Level,
            .portalCrystals = GameCore::EarnedPortalCrystals,
            .goldFactor = EquippedFactor(PerkType::BonusGold),
            .expFactor = EquippedFactor(PerkType::BonusExp),
            .firstLevelExp = Core::Player->Balance().Level == 0 ? Core::GameData->Levels.expForLevel.at(1) : 0};
}

void UIGameRewardsArena::RewardFields::Show(const RunRewards& rewards) const {
    soft->SetText(Utils::NumberWithSpacec(rewards.soft));
    exp->SetText(Utils::NumberWithSpacec(rewards.exp));
    portal->SetText(Utils::NumberWithSpacec(rewards.portal));
}

void UIGameRewardsArena::ShowRun(const RunRewards::Run& run) {
    timeValueField->SetText(MinutesAndSeconds(run.seconds));
    killsValueField->SetText(std::to_string(run.kills));
    // The battle level counts from 0, and the player sees it from 1.
    levelValueField->SetText(std::to_string(run.level + 1));
    // The factor multiplies, so 1.25 shows as 25% and 1 as 0%.
    skinsBonusValueField->SetText(fmt::format("{}%", TruncateToInt(run.goldFactor * 100 - 100)));
    // The lambda keeps its own copy of the multiplier, so the text can be built again without
    // reading `total`.
    KeepTranslated(*getXField, [times = total.adMultiplier] { return Localization::Format("get_x", times); });
    plainFields.Show(total);
    adsFields.Show(total.Multiplied());

    SetShown(true, btnWatchAds);
    SetShown(GameModeArena::WorldWin, victoryTitle);
    SetShown(!GameModeArena::WorldWin, defeatTitle);
    SetShown(Core::GameSettings->Energy.EnableEnergy, energyForRestartField);
    energyForRestartField->SetText(std::to_string(Core::GameSettings->Energy.energyPerGame));
    updateEnergyColor();
}

// Bottles and metres are read from the stats again, since Run carries only what the pay and the
// screen need.
void UIGameRewardsArena::CountRun(const RunRewards::Run& run) const {
    Core::Quests->Trigger(QuestType::q_play_n_games, 1);
    Core::Quests->Trigger(QuestType::q_be_alive_n_seconds, run.seconds);
    Core::Quests->Trigger(QuestType::q_collect_n_bottles, RunStats().TakenBottles);
    Core::Quests->Trigger(QuestType::q_run_n_meters, TruncateToInt(RunStats().MetersRun));
    Core::Leaderboards->UpdateBattleStatistics(run.kills);
}

void UIGameRewardsArena::Pay(const RunRewards& amounts, std::string_view item) {
    Core::Player->AddMoney(MoneyType::Soft, amounts.soft, "reward", item);
    levelUp = Core::Player->AddExp(amounts.exp);
    Core::Quests->Trigger(QuestType::q_earn_coins_in_game, amounts.soft);
    Core::Player->AddMoney(MoneyType::PortalCrystals, amounts.portal, "reward", item);
}

void UIGameRewardsArena::collect() {
    // exchange returns the old value, so the first caller pays, be it the timer or the ad, and a
    // later one finds the flag set.
    if (!std::exchange(collected, true)) Pay(total, "simple_reward_arena");
}

void UIGameRewardsArena::onAdWatched() {
    if (std::exchange(adsCollected, true)) return;
    // If the timer has not run yet, the plain rewards are paid here, so that the difference below
    // brings the sum to the multiplied amounts.
    collect();
    const RunRewards multiplied = total.Multiplied();
    plainFields.Show(multiplied);
    // Only the rest is paid. With 50 coins in `total` and a multiplier of 4, the screen shows 200
    // and this adds 150.
    Pay({multiplied.soft - total.soft, multiplied.exp - total.exp, multiplied.portal - total.portal},
        "ads_reward_arena");
    SetShown(false, btnWatchAds);
    // The buttons are chosen again, as this payment may have changed the level or the keys.
    ShowRoutes();
}

Routine UIGameRewardsArena::ShowRoutesAfterExp() {
    // The plain payment is due after a quarter of a second. Waiting a full second lets it go
    // through before the loop first looks at the experience popup; without the wait, the loop
    // could find it not yet open and show the buttons too early.
    co_await Seconds(1);
    while (Core::UI->exp->Active) co_await NextFrame();
    ShowRoutes();
}

void UIGameRewardsArena::HideRoutes() {
    SetShown(false, btnHome, btnRestart, btnNewWorldUnlocked, btnOpenChestSoft, btnOpenChestHard);
}

void UIGameRewardsArena::ShowRoutes() {
    const bool silverKey = Core::Player->EnoughMoney(MoneyType::Key1, 1);
    HideRoutes();
    // The branches are in order of priority, and one wins. A player who began at level 0 is led
    // home, whatever keys or worlds the run brought.
    if (firstLevelUp) {
        SetShown(true, btnHome);
    } else if ((levelUp && silverKey) || Core::Player->EnoughMoney(MoneyType::Key2, 1)) {
        // Key1 opens this branch only together with a level-up, while Key2 does so by itself. A
        // player who holds both is shown the soft chest.
        SetShown(true, silverKey ? btnOpenChestSoft : btnOpenChestHard);
    } else if (GameModeArena::WorldUnlocked != 0) {
        // A WorldUnlocked of 0 means that the run unlocked no world.
        SetShown(true, btnNewWorldUnlocked);
    } else {
        SetShown(true, btnHome, btnRestart);
    }
}

void UIGameRewardsArena::updateEnergyColor() {
    energyForRestartField->color =
        PriceColor(Core::Player->Balance().Energy() >= Core::GameSettings->Energy.energyPerGame);
}

void UIGameRewardsArena::onRestart() {
    const ArenaData* played = GameCore::CurrentArenaData;
    // `world` stays null both when there is no current arena and when no world is found for it.
    const WorldData* world = played ? Core::GameData->Worlds.GetWorldByArena(played->id) : nullptr;
    // The run completed its league, and the new league has other worlds.
    if (!world) return Core::UI->SetState(UIState::GameWorlds);
    GameCore::TargetGameMode = GameMode::Arena;
    // The new run begins at the first arena of the world, even if the last one was played in a
    // later arena.
    GameCore::CurrentArenaData = &world->arenas.front();
    // With energy disabled, SpendEnergy is not called at all. When it is called and answers false,
    // the player stays on this screen.
    if (!Core::GameSettings->Energy.EnableEnergy || Core::EnergyManager->SpendEnergy()) {
        Core::UI->lobby->StartTheGame(Core::UI->lobby->lastIsOnline, true);
    }
}

}  // namespace ferro
