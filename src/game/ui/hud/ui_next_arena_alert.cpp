#include "game/ui/hud/ui_next_arena_alert.h"

#include "engine/anim/animation.h"
#include "engine/scene/clock.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_tree.h"
#include "game/combat/view/world_label.h"
#include "game/ui/screen_tools.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Canvas units kept free between the notice and a sign below it.
constexpr float kSignGap = 8;
// Smaller than this, the notice can no longer be read, so it ends.
constexpr float kSmallestShare = 0.6f;

}  // namespace

FERRO_COMPONENT(UINextArenaAlert);

void UINextArenaAlert::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("room", room);
    std::vector<Ref<Animation>> rows;
    f.Bind("items", rows);
    for (Animation* row : rows) {
        NextArenaItem& item = items.emplace_back(row);
        ComponentFields(f.Source().WithMembers({}), row->Obj()).Bind("stageField", item.stageField);
    }
}

// The next arena loads behind the loading screen, and the notice belongs to the island that the player left.
void UINextArenaAlert::Init() {
    Core::UI->onStateChanged.Subscribe(this, [this](UIState state) {
        if (state != UIState::Game && state != UIState::GameMenu) Hide();
    });
}

void UINextArenaAlert::Show(int completeArenaIndex, int totalArenasNumber) {
    StopAllRoutines();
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
    makeWayForSigns();
    StartRoutine(FadeAndHide());
}

void UINextArenaAlert::Hide() {
    StopAllRoutines();
    UIBase::Hide();
}

void UINextArenaAlert::OnLateFrame(float) {
    if (Active) makeWayForSigns();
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

// The signs follow the island on screen. A sign under the notice cuts its height from below, and the notice shrinks
// towards its top edge to end above the sign.
void UINextArenaAlert::makeWayForSigns() {
    Object& box = room->Obj();
    box.SetLocalScale(kOne);
    box.SetLocalPosition(kZero);
    const Rect natural = WidgetTree::Locate(box).OnScreen();
    const float gap = kSignGap * Canvas::PixelsPerUnit();
    float bottom = natural.min.y;
    for (const WorldLabel* label : WorldLabel::All()) {
        const std::optional<Rect> sign = label->PlateOnScreen();
        if (!sign || sign->max.x < natural.min.x || sign->min.x > natural.max.x) continue;
        if (sign->max.y + gap > bottom && sign->min.y < natural.max.y) bottom = sign->max.y + gap;
    }
    const float share = (natural.max.y - bottom) / natural.Size().y;
    if (share >= 1) return;
    if (share < kSmallestShare) return Hide();
    box.SetLocalScale(Vec3(share, share, 1));
    box.SetLocalPosition(Vec3(0, (1 - share) * natural.Size().y / 2 / Canvas::PixelsPerUnit(), 0));
}

}  // namespace ferro
