// The tutorial's steps that the player's own deeds complete.
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/services/analytics.h"
#include "game/ui/hud/ui_choose_perk.h"
#include "game/ui/hud/ui_input_tutorial.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kPause = 0.5f;
constexpr int kFirstKills = 2;
constexpr int kSecondKills = 4;

UIInputTutorial& Hints() {
    return *Core::UI->inputTutorial;
}

}  // namespace

void Character::onTutorialSpawn() {
    if (UIInputTutorial::MoveStepComplete.IsDone()) return;
    after(kPause, [] { Hints().ShowMoveStep(); });
}

void Character::onTutorialMove() {
    if (UIInputTutorial::MoveStepComplete.IsDone()) return;
    UIInputTutorial::MoveStepComplete.Complete();
    Analytics::TutorialStepEvent("2_moveEnd");
    // A player who throws before being asked to has the next hint on screen by then, and must keep it.
    after(kPause, [] {
        if (!UIInputTutorial::FireStepComplete.IsDone()) Hints().Hide();
    });
    after(2 * kPause, [] {
        if (!UIInputTutorial::FireStepComplete.IsDone()) Hints().ShowFireStep();
    });
}

void Character::onTutorialThrow() {
    if (UIInputTutorial::FireStepComplete.IsDone()) return;
    after(kPause, [this] {
        if (UIInputTutorial::FireStepComplete.IsDone()) return;  // by an earlier throw of the same half second
        UIInputTutorial::FireStepComplete.Complete();
        Hints().Hide();
        Analytics::TutorialStepEvent("4_fireEnd");
        after(kPause, [] { Hints().ShowKillStep(); });
    });
}

void Character::checkTutorialKills() {
    if (Kills == kFirstKills && !UIInputTutorial::KillStepComplete.IsDone()) {
        UIInputTutorial::KillStepComplete.Complete();
        Analytics::TutorialStepEvent("6_killsEnd");
        after(kPause, [this] {
            Hints().ShowElementsStep1();
            AddExp(missingExp());
        });
    } else if (Kills == kSecondKills && !UIInputTutorial::KillStep2Complete.IsDone()) {
        UIInputTutorial::KillStep2Complete.Complete();
        Analytics::TutorialStepEvent("10_killsEnd");
        after(kPause, [this] {
            Hints().ShowElementsStep2();
            // One level passes unseen, so that the next offer is of elements again.
            perksProgress->AddExp(missingExp(), *this, true);
            Core::UI->choosePerk->addFakeStep();
            AddExp(missingExp());
        });
    }
}

}  // namespace ferro
