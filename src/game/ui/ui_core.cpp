/*
 * Switches the game between its full screens and decides what the back key does. InitReferences
 * has to come first, because the rest uses the screen references without checking them one by one.
 * SetState stores the new state, shows or hides the screens to match and then tells its
 * subscribers. BackAction works from the popups to the settings and then to the current state,
 * where it often ends in another SetState.
 */
#include "game/ui/ui_core.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/assets/json.h"
#include "engine/input/input.h"
#include "engine/widgets/widget_input.h"
#include "game/core/core.h"
#include "game/match/game_core.h"
#include "game/match/room_connection.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/equipment/item_details.h"
#include "game/ui/equipment/ui_equip_upgrade.h"
#include "game/ui/equipment/ui_slot_equip.h"
#include "game/ui/frame_widgets.h"
#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/heroes/ui_skins.h"
#include "game/ui/heroes/ui_skins_portal.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_confirm_game_bonus_ads.h"
#include "game/ui/hud/ui_developer_message.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_game_menu.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/hud/ui_level_progress_effect.h"
#include "game/ui/hud/ui_life_for_ads.h"
#include "game/ui/hud/ui_next_arena_alert.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/lobby/top_bar.h"
#include "game/ui/lobby/ui_game_worlds.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/lobby/ui_settings.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/results/ui_game_rewards_arena.h"
#include "game/ui/results/ui_level_up.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/rewards/miner_and_vip.h"
#include "game/ui/rewards/spell_book.h"
#include "game/ui/rewards/trophy_road.h"
#include "game/ui/shop/ui_bank.h"
#include "game/ui/shop/ui_open_case.h"
#include "game/ui/social/leaderboards.h"
#include "game/ui/social/rate_us.h"
#include "platform/overlays.h"
#include "game/ui/rewards/quests.h"
#include "game/ui/rewards/daily_bonus.h"
#include "game/ui/offers/general_offer.h"

namespace ferro {

FERRO_COMPONENT(UICore);

using enum UIState;

namespace {

// The bank is one screen with several states, so code that asks whether it is open has to test all
// five.
bool IsBank(UIState state) {
    return IsAnyOf(state, BankSoft, BankHard, BankFreeItems, BankEnergy, Bank);
}

}  // namespace

// Throws rather than leaving the reference empty, so a screen missing from the scene stops the
// start-up here with its type name, not later at its first use.
template <class Screen>
void UICore::Find(Ref<Screen>& screen) {
    screen = Obj().GetInChildren<Screen>();
    if (!screen) throw AssetError(fmt::format("Scenes/Preload.json: there is no screen {}", TypeName<Screen>()));
}

void UICore::InitReferences() {
    Obj().KeepAcrossScenes();
    Find(loader);
    Find(back);
    Find(battle);
    Find(choosePerk);
    Find(confirmGameBonusAds);
    Find(developerMessage);
    Find(gameMenu);
    Find(inputTutorial);
    Find(lifeForAds);
    Find(nextArenaAlert);
    Find(levelProgressEffect);
    Find(loadingAds);
    Find(leaderboards);
    Find(miner);
    Find(rateUs);
    Find(spellBook);
    Find(spellInfo);
    Find(trophyRoad);
    Find(vip);
    Find(quests);
    Find(dailyBonus);
    Find(generalOffer);
    Find(lobby);
    Find(bank);
    Find(settings);
    Find(moneyButtons);
    Find(confirm);
    Find(rewardPopup);
    Find(playerLevel);
    Find(skins);
    Find(noMoney);
    Find(openCase);
    Find(quit);
    Find(gdpr);
    Find(exp);
    Find(noMoneyHard);
    Find(gameWorlds);
    Find(gameRewardsArena);
    Find(equipItem);
    Find(equipUpgrade);
    Find(perkInfo);
    Find(skinInfo);
    Find(slotEquip);
    Find(skinsPortal);
    Find(EquipTutorial);
}

void UICore::InitUIs() {
    for (const Ref<UIBase>& screen : Obj().GetAllInChildren<UIBase>()) screen->Init();
}

void UICore::SetState(UIState newState) {
    // Stored before ShowScreens, which reads the member. Subscribers are told last, when the
    // screens already match the state.
    state = newState;
    ShowScreens();
    onStateChanged.Raise(state);
    // Reads the member and not newState: if a subscriber has called SetState meanwhile, the
    // character follows the latest state.
    LobbyCharacterManager::SetActiveLobbyCharacter(IsBank(state) ||
                                                   IsAnyOf(state, Lobby, GameRewards, Weapons, Skins, Equip));
}

// The order counts: a screen that hides may set something up on one that was shown before it.
void UICore::ShowScreens() {
    loader->SetActive(state == Loading);
    battle->SetActive(IsAnyOf(state, Game, GameMenu));
    gameMenu->SetActive(state == GameMenu);
    // Only ever hidden here. The other states leave the perk choice as it is.
    if (IsAnyOf(state, Lobby, GameRewards)) choosePerk->Hide();
    leaderboards->SetActive(state == Leaderboards);
    quests->SetActive(state == Quests);
    trophyRoad->SetActive(state == TrophyRoad);
    spellBook->SetActive(state == Spellbook);
    lobby->SetActive(state == Lobby);
    bank->SetActive(IsBank(state));
    settings->SetActive(IsAnyOf(state, Settings, GameSettings));
    // The state alone is not enough: after a game in another mode this screen stays hidden in
    // GameRewards.
    gameRewardsArena->SetActive(state == GameRewards && GameCore::LastGameMode == GameMode::Arena);
    skins->SetActive(state == Skins);
    gameWorlds->SetActive(state == GameWorlds);
    slotEquip->SetActive(state == Equip);
    skinsPortal->SetActive(state == Portal);
    // These two lie within the Equip state and are opened elsewhere, so leaving the state must
    // close them. Entering Equip doesn't show them.
    if (state != Equip) {
        equipUpgrade->Hide();
        equipItem->Hide();
    }
    moneyButtons->SetActive(IsBank(state) || IsAnyOf(state, Lobby, Quests, GameRewards, Weapons, Skins, GameWorlds,
                                                     Equip, TrophyRoad, Spellbook, Portal));
    playerLevel->SetActive(state == Lobby);
    // The comparison relies on the order of UIState: Loading, Lobby and Game come before BankSoft
    // and so have no back button. A state added after BankSoft gets one unless it is listed here.
    back->SetActive(state >= BankSoft && !IsAnyOf(state, Disconnected, GameRewards, GameMenu));
}

bool UICore::GameInputAvailable() const {
    return !loadingAds->Active && !confirmGameBonusAds->Active && !gameMenu->Active;
}

void UICore::OnFrame(float) {
    // A press that a widget has taken, or that comes while an overlay is open, must not also act
    // on the screens beneath.
    if (Input::BackPressed() && !WidgetInput::TookBackKey() && !Overlay::IsOpen()) BackAction();
}

void UICore::Leave(UIBase& screen, UIState previous) {
    // A screen that returns true from BackAction keeps the state unchanged. The base version does
    // so while openCase is active, so the screen beneath the chest is not left by accident.
    if (!screen.BackAction()) SetState(previous);
}

bool UICore::CloseTopPopup() {
    // Looks at direct children only, from last to first, and stops at the first match. With two
    // such popups open, the later sibling closes on this press and the other on the next.
    for (const Object* child : std::views::reverse(Obj().Children())) {
        if (UIBase* popup = child->Get<UIBase>(); popup && popup->Active && popup->closeOnBack) {
            popup->Hide();
            return true;
        }
    }
    return false;
}

void UICore::BackAction() {
    // loader is the first reference that InitReferences fills, so while it is empty the other
    // screens cannot be used either.
    if (!loader) return;  // the start-up has not come this far
    if (CloseTopPopup()) return;
    if (settings->Active) return settings->Hide();
    if (IsBank(state)) return Leave(*bank, Lobby);
    switch (state) {
        case Leaderboards: return Leave(*leaderboards, Lobby);
        case Quests: return Leave(*quests, Lobby);
        case TrophyRoad: return Leave(*trophyRoad, Lobby);
        case Spellbook: return Leave(*spellBook, Lobby);
        case Lobby: return quit->SetActive(!quit->Active);
        case Settings: return Leave(*settings, Lobby);
        case Game:
            // The menu is shown and hidden here without SetState, so the state stays Game and the
            // next press comes back to this case. An open menu closes first, then the quit popup.
            // With neither open, the first launch gets the quit popup in place of the menu.
            if (gameMenu->Active) return gameMenu->Hide();
            if (quit->Active) return quit->Hide();
            return Core::FirstLaunch ? quit->Show() : gameMenu->Show();
        case GameSettings: return Leave(*settings, GameMenu);
        case Skins: return Leave(*skins, Lobby);
        case GameWorlds: return Leave(*gameWorlds, Lobby);
        case Portal: return Leave(*skinsPortal, Skins);
        case Equip:
            // Two levels share this state: with the upgrade screen open, one press returns to the
            // slots and the next goes to the lobby.
            if (!equipUpgrade->Active) return Leave(*slotEquip, Lobby);
            equipUpgrade->Hide();
            return slotEquip->Show();
        case ConnectingToGame:
            // Gives up the connection attempt. Loading covers the change of scene, and Lobby is
            // set only in the callback of the scene load.
            RoomConnection::ForceDisconnect = true;
            SetState(Loading);
            return Core::LoadLobbyScene([] { Core::UI->SetState(Lobby); });
        default: return;
    }
}

}  // namespace ferro
