/*
 * Two buttons that open a social page and pay a reward for the click. Each subscribes to its own
 * Button in Load, opens the page at once and leaves the payment to Core::WaitBefore. The payment
 * waits for the delay alone, not for an outcome of the share or the visit.
 */
#include "game/ui/social/share_buttons.h"

#include <fmt/core.h>

#include "engine/os/app.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/services/service_settings.h"
#include "platform/phone/phone.h"
#include "platform/services.h"

namespace ferro {
namespace {

constexpr float kRewardDelay = 2;

}  // namespace

FERRO_COMPONENT(FacebookShareButton);
FERRO_COMPONENT(InstagramButton);

void FacebookShareButton::Load(ComponentFields& f) {
    f.Require("reward", reward);
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, &FacebookShareButton::Share);
}

void FacebookShareButton::Share() {
    if (!Services::social->IsInitialized()) return;
    Services::social->ShareLink(Core::GameSettings->AppStoreLink());
    // The callback takes a copy of the reward, so it doesn't reach back into the button when the
    // delay has passed.
    Core::WaitBefore(kRewardDelay, [paid = reward] {
        paid.Take(true, "facebookshare", false);
        Analytics::FacebookShareEvent("-1", fmt::format("reward_{}_{}_{}", EnumName(paid.type), paid.valueInt, paid.number));
    });
}

void InstagramButton::Load(ComponentFields& f) {
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, &InstagramButton::Follow);
}

void InstagramButton::Show() { Obj().SetActive(Core::Player->Balance().Instagram == 0); }

void InstagramButton::Follow() {
    App::OpenUrl(ServiceSettings::FromAssets().profileLink);
    // Set at once rather than with the delayed payment: Show tests this value, so a call during
    // the two seconds keeps the button hidden.
    Core::Player->Balance().Instagram = 1;
    Obj().SetActive(false);
    Core::WaitBefore(kRewardDelay, [] { Core::GameData->InstagramReward.Take(true, "instagram", false); });
}

}  // namespace ferro
