// What nearly every screen's source file needs: the widgets, the hubs, the tables, the profile and a few shorthands.
#pragma once

#include "engine/widgets/widgets.h"
#include "game/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/utils.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/localization/localized_widgets.h"
#include "game/profile/player_data.h"
#include "game/ui/ui_core.h"

namespace ferro {

using UISound = AudioManager::UISoundType;

inline void PlaySound(UISound sound) {
    if (Core::Audio) Core::Audio->PlayUI(sound);
}

inline const UIIcons& Icons() {
    return Core::GameSettings->Icons;
}

inline std::string LeagueIcon(int league) {
    return size_t(league) < Icons().leaguesBg.size() ? Icons().leaguesBg[size_t(league)] : std::string();
}

// Switches objects, or the objects that components sit on.
template <class... Targets>
void SetShown(bool shown, const Targets&... targets) {
    const auto set = [shown](auto& target) {
        if constexpr (std::is_base_of_v<Component, std::remove_reference_t<decltype(target)>>) {
            target.Obj().SetActive(shown);
        } else {
            target.SetActive(shown);
        }
    };
    (set(*targets), ...);
}

// An active copy of a hidden template, after its siblings.
template <class T>
T& CloneShown(const Ref<T>& original) {
    Object& copy = original->Obj().Clone(original->Obj().Parent());
    copy.SetActive(true);
    return *copy.Get<T>();
}

// Makes a button lead to a state.
inline void LeadTo(Button& button, UIState state) {
    button.onClick.Subscribe(&button, [state] { Core::UI->SetState(state); });
}

// Shows "3 / 5" and fills the bar by as much.
inline void ShowProgress(Image& bar, Text& label, int64_t value, int64_t full) {
    bar.SetFill(float(value) / float(full));
    label.SetText(fmt::format("{} / {}", value, full));
}

inline void ShowQuality(Text& label, Quality quality) {
    label.SetText(Localization::Get(GameSettings::GetQualityLocalization(quality)));
    label.color = Core::GameSettings->GetQualityColor(quality);
}

inline Color PriceColor(bool affordable) {
    return affordable ? kWhite : Color{1, 0.2f, 0.2f, 1};
}

inline std::string MinutesAndSeconds(int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace ferro
