/*
 * Walks a new player through the first match with one hint on screen at a time, and stores each
 * finished step in PrefsStore. The hints go through ShowStep, which hides the others first and
 * reports the step to analytics. A perk choice arrives at FinishElementsStep, which leads to the
 * second fight or, after a pause, to FinishGameTutorial and the first arena.
 */
#include "game/ui/hud/ui_input_tutorial.h"

#include "engine/input/input.h"
#include "game/bots/bots_manager.h"
#include "game/match/game_core.h"
#include "game/match/room_connection.h"
#include "game/services/analytics.h"
#include "game/ui/lobby/ui_lobby.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UIInputTutorial);

// True just for the call that stores the key, so a caller can hang one-time work on it.
bool UIInputTutorial::Step::Complete() const {
    if (IsDone()) return false;
    PrefsStore::SetInt(key, 1);
    return true;
}

void UIInputTutorial::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("step1", step1);
    f.Bind("step2", step2);
    f.Bind("step3", step3);
    f.Bind("step4", step4);
    f.Bind("step5", step5);
    f.Bind("step5Hand", step5Hand);
    f.Bind("keyHints", keyHints);
}

void UIInputTutorial::Show() {
    UIBase::Show();
    for (Group* hint : {step1, step2, step3, step4, step5}) hint->Obj().SetActive(false);
    for (Object* hint : keyHints) hint->SetActive(!Input::HasTouchScreen());
}

void UIInputTutorial::ShowStep(Group& hint, std::string_view analyticsStep) {
    Show();
    hint.Obj().SetActive(true);
    Analytics::TutorialStepEvent(analyticsStep);
}

void UIInputTutorial::ShowFight(std::string_view analyticsStep) {
    constexpr int kOpponents = 2;
    ShowStep(*step3, analyticsStep);
    // Without a bots manager the hint still shows and the loop ends at once.
    for (int i = 0; i < kOpponents && GameCore::Bots; ++i) GameCore::Bots->SpawnBot();
}

void UIInputTutorial::ShowElementsStep2() {
    ShowStep(*step5, "11_elements2Start");
    step5Hand->SetActive(true);
}

void UIInputTutorial::FinishElementsStep() {
    constexpr float kSecondsToTryTheSpell = 3;
    // The order of the tests tells the choices apart: the first one completes Elements1, the next
    // finds it done and completes Elements2, and later ones do nothing.
    if (Elements1Complete.Complete()) {
        Analytics::TutorialStepEvent("8_elements1Finish");
        ShowKillStep2();
    } else if (Elements2Complete.Complete()) {
        Analytics::TutorialStepEvent("12_elements2Finish");
        // The hint stays while the new spell is tried out; its hand would point at cards that are gone.
        step5Hand->SetActive(false);
        Core::WaitBefore(kSecondsToTryTheSpell, [self = Ref(this)] {
            if (self) self->FinishGameTutorial();
        });
    }
}

void UIInputTutorial::FinishGameTutorial() {
    constexpr float kLeaveSeconds = 1;
    constexpr int kFirstWorld = 1;
    GameCore::TutorialGame = false;
    RoomConnection::GameEnded = true;
    Hide();
    // Captures nothing, so the start of the arena does not depend on this screen.
    Core::WaitBefore(kLeaveSeconds, [] {
        GameCore::WorldProgress = GameCore::MineProgress;
        GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(kFirstWorld)->arenas.front();
        GameCore::TargetGameMode = GameMode::Arena;
        Core::UI->lobby->StartTheGame(false, false);
    });
}

}  // namespace ferro
