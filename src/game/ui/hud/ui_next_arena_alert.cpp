#include "game/ui/hud/ui_next_arena_alert.h"

#include "engine/anim/animation.h"
#include "engine/scene/clock.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UINextArenaAlert);

void UINextArenaAlert::Load(ComponentFields& f) {
    UIBase::Load(f);
    std::vector<Ref<Animation>> rows;
    f.Bind("items", rows);
    for (Animation* row : rows) {
        NextArenaItem& item = items.emplace_back(row);
        ComponentFields(f.Source().WithMembers({}), row->Obj()).Bind("stageField", item.stageField);
    }
}

void UINextArenaAlert::Show(int completeArenaIndex, int totalArenasNumber) {
    Show();
    for (int i = 0; i < int(items.size()); ++i) {
        const NextArenaItem& item = items[size_t(i)];
        SetShown(i < totalArenasNumber, item.animation);
        KeepTranslated(*item.stageField, [i] { return fmt::format("{} {}", Localization::Get("stage"), i + 1); });
        item.animation->Play(i < completeArenaIndex        ? "NextStageCompleteStatic"
                             : i == completeArenaIndex     ? "NextStageComplete"
                             : i == completeArenaIndex + 1 ? "NextStageCurrent"
                                                           : "NextStageDefault");
    }
    StartRoutine(FadeAndHide());
}

Routine UINextArenaAlert::FadeAndHide() {
    constexpr float kSolidSeconds = 2.5f, kShownSeconds = 3, kFadePerFrame = 0.05f;
    const double end = Clock::Now() + kShownSeconds;
    co_await Seconds(kSolidSeconds);
    for (float opacity = 1; Clock::Now() < end; opacity -= kFadePerFrame) {
        Obj().Get<Group>()->opacity = Clamp01(opacity);
        co_await NextFrame();
    }
    Hide();
}

}  // namespace ferro
