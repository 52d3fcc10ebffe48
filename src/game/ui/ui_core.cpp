#include "game/ui/ui_core.h"

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "engine/input/input.h"
#include "engine/widgets/widget_input.h"
#include "game/core/core.h"
#include "game/ui/frame_widgets.h"
#include "platform/overlays.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/rewards/miner_and_vip.h"
#include "game/ui/rewards/spell_book.h"
#include "game/ui/rewards/trophy_road.h"
#include "game/ui/social/leaderboards.h"
#include "game/ui/social/rate_us.h"

namespace ferro {

FERRO_COMPONENT(UICore);

using enum UIState;

template <class Screen>
void UICore::Find(Ref<Screen>& screen) {
    screen = Obj().GetInChildren<Screen>();
    if (!screen) throw AssetError(fmt::format("Scenes/Preload.json: there is no screen {}", TypeName<Screen>()));
}

void UICore::InitReferences() {
    Obj().KeepAcrossScenes();
    Find(loader);
    Find(back);
    Find(loadingAds);
    Find(leaderboards);
    Find(miner);
    Find(rateUs);
    Find(spellBook);
    Find(spellInfo);
    Find(trophyRoad);
    Find(vip);
}

void UICore::InitUIs() {
    for (const Ref<UIBase>& screen : Obj().GetAllInChildren<UIBase>()) screen->Init();
}

void UICore::SetState(UIState newState) {
    state = newState;
    ShowScreens();
    onStateChanged.Raise(state);
}

// The order counts: a screen that hides may set something up on one that was shown before it.
void UICore::ShowScreens() {
    loader->SetActive(state == Loading);
    leaderboards->SetActive(state == Leaderboards);
    trophyRoad->SetActive(state == TrophyRoad);
    spellBook->SetActive(state == Spellbook);
    back->SetActive(state >= BankSoft && !IsAnyOf(state, Disconnected, GameRewards, GameMenu));
}

bool UICore::GameInputAvailable() const {
    return !loadingAds->Active;
}

void UICore::OnFrame(float) {
    if (Input::BackPressed() && !WidgetInput::TookBackKey() && !Overlay::IsOpen()) BackAction();
}

void UICore::Leave(UIBase& screen, UIState previous) {
    if (!screen.BackAction()) SetState(previous);
}

void UICore::BackAction() {
    if (!loader) return;  // the start-up has not come this far
    switch (state) {
        case Leaderboards: return Leave(*leaderboards, Lobby);
        case TrophyRoad: return Leave(*trophyRoad, Lobby);
        case Spellbook: return Leave(*spellBook, Lobby);
        default: break;
    }
}

}  // namespace ferro
