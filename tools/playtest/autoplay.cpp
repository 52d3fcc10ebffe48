/*
 * Plays the game by feeding touches, one reaction time after another, until the time is up, the
 * rewards screen comes or the script's condition holds. Each step asks the pilot what it wants
 * while the character is alive, turns that into a stick position and held buttons, answers popups,
 * and then lets the frames run. Fingers stay down from one step to the next, so whoever stops
 * playing has to lift them.
 */
#include "playtest/autoplay.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/widgets/widget_tree.h"
#include "engine/widgets/widgets.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/match/game_core.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/ui_core.h"
#include "playtest/script.h"
#include "playtest/widget_steps.h"

namespace ferro {
namespace {

// Apart from the fingers of a script's own steps.
constexpr int kStickFinger = 100;
constexpr int kTapFinger = 101;
// The buttons take one finger each from here on, 102 to 104, in the order of kButtons. Perform
// fills its array in that same order.
constexpr int kFirstButtonFinger = 102;
constexpr std::array<std::string_view, 3> kButtons{"Fire1", "Action1", "Action2"};

Vec2 CenterOf(const Object& widget) {
    return WidgetTree::Locate(widget).OnScreen().Center();
}

// Unlike a script's tap it may miss, as a player's does when something else has just popped up.
void TapOn(const Object& widget) {
    InputFeed::Press(kTapFinger, CenterOf(widget));
    InputFeed::Lift(kTapFinger);
}

void HoldButtons(std::array<bool, kButtons.size()> held) {
    for (size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) InputFeed::Lift(kFirstButtonFinger + int(i));
    }
    // With nothing to hold, the UI is not touched, so LiftFingers can be called while Core::UI is
    // still null.
    if (std::ranges::count(held, true) == 0) return;
    for (const HoldButton* button : Core::UI->battle->Obj().GetAllInChildren<HoldButton>()) {
        // A name that is not in kButtons gives index 3, which the range test below rejects.
        const size_t i = size_t(std::ranges::find(kButtons, button->Name()) - kButtons.begin());
        if (i < held.size() && held[i] && button->IsLive())
            InputFeed::Press(kFirstButtonFinger + int(i), CenterOf(button->Obj()));
    }
}

// autoplay [until CONDITION] [SECONDS]
void Play(Device& device, Words& words) {
    constexpr double kDefaultSeconds = 900;
    // The condition has to be read before the seconds, as the words are taken in order.
    const std::function<bool()> goal = words.Skip("until") ? ReadCondition(words) : nullptr;
    const double end = Clock::Now() + words.NumberOr(kDefaultSeconds);
    Autoplay player(device);
    const auto over = [&] { return Clock::Now() >= end || (Core::UI && Core::UI->State() == UIState::GameRewards); };
    while (!over() && !(goal && goal())) player.Step();
    // The goal is asked once more after the loop, so one that came true in the last step still
    // counts. Without a goal, running out of time is a normal end.
    if (goal && !goal()) throw StepFailure("expected before the end of the play");
    player.LiftFingers();
    device.Frame();
}

const bool kSteps = RegisterSteps({{"autoplay", Play}});

}  // namespace

void Autoplay::Step() {
    const Character* me = GameCore::Me;
    if (me && GameCore::IsRunning() && me->Spawned && !me->isDead()) {
        Perform(pilot.Decide(*me));
    } else {
        LiftFingers();
    }
    if (GameCore::IsHere()) AnswerPopups();
    // The frames run here, with the fingers as they were set above.
    device.Wait(Pilot::kReactionSeconds);
}

void Autoplay::LiftFingers() {
    InputFeed::Lift(kStickFinger);
    HoldButtons({});
}

void Autoplay::Perform(const Pilot::Intent& intent) {
    const std::optional<Input::Stick> stick = Input::CurrentStick();
    if (stick && intent.heading != kZero) {
        // Turns the heading into the frame of forwardDirection, whose x and z become the stick's x
        // and y. With no rotation, heading (0, 0, 1) and radius 50, the finger is 50 * 0.7 = 35
        // from the centre along y.
        const Vec3 onStick = Inverse(GameCore::Me->forwardDirection->Rotation()) * intent.heading;
        InputFeed::Press(kStickFinger, stick->center + Vec2(onStick.x, onStick.z) * stick->radius * 0.7f);
    } else {
        InputFeed::Lift(kStickFinger);
    }
    // A pupil throws when the hint asks for it, not before.
    const Object* hint = GameCore::TutorialGame ? FindShown("UIInputTutorial/step2") : nullptr;
    // Holds back fire alone; the abilities are not affected. Outside the tutorial this is true at
    // once.
    const bool taught = !GameCore::TutorialGame || UIInputTutorial::FireStepComplete.IsDone() ||
                        (hint && hint->Get<Group>()->opacity > 0);
    HoldButtons({intent.fire && taught, intent.useAbilities, intent.useAbilities});
}

void Autoplay::AnswerPopups() {
    for (const char* name :
         {"AdCard/close", "UIDeveloperMessage/btnClose", "UIConfirmGameBonusAds/closeBtn", "UILifeForAds/closeBtn"}) {
        // One popup is closed per step, and the perk cards wait until none of these is shown.
        if (const Object* button = FindShown(name)) return TapOn(*button);
    }
    ChoosePerk();
}

void Autoplay::ChoosePerk() {
    constexpr float kReadingSeconds = 1;
    // Adds up reaction times while the choice is open and starts again from 0 once it closes.
    cardsReadFor = Core::UI->choosePerk->Active ? cardsReadFor + Pilot::kReactionSeconds : 0;
    if (cardsReadFor < kReadingSeconds) return;
    // If the tap misses or the drawn card isn't shown, another is drawn after a further second.
    cardsReadFor = 0;
    if (const Object* card = FindShown("UIChoosePerk/btn#" + std::to_string(dice.Range(0, 3)))) TapOn(*card);
}

}  // namespace ferro
