#pragma once

#include "engine/os/prefs_store.h"
#include "game/ui/ui_base.h"

namespace ferro {

// The hints of the first match, and the keeper of its progress. The character and the perk chooser advance the steps.
class UIInputTutorial : public UIBase {
public:
    // A step is done once its key is stored, so a tutorial that was left goes on where it stood.
    struct Step {
        const char* key;

        bool IsDone() const { return PrefsStore::HasKey(key); }
        // False when it was done already.
        bool Complete() const;
    };
    static constexpr Step MoveStepComplete{"uny7ewrycnf7ecew"};
    static constexpr Step FireStepComplete{"dfgmrti8yn5tevggc"};
    static constexpr Step KillStepComplete{"weruxuewrtfbxre733"};
    static constexpr Step Elements1Complete{"gkntg73485433434"};
    static constexpr Step KillStep2Complete{"htrynj56y4322222"};
    static constexpr Step Elements2Complete{"hmurgbxfdwtrwewe"};

    void Load(ComponentFields& f) override;
    // With no hint showing.
    void Show() override;

    void ShowMoveStep() { ShowStep(*step1, "1_moveStart"); }
    void ShowFireStep() { ShowStep(*step2, "3_fireStart"); }
    void ShowKillStep() { ShowFight("5_killsStart"); }
    void ShowElementsStep1() { ShowStep(*step4, "7_elements1Start"); }
    void ShowKillStep2() { ShowFight("9_killsStart"); }
    void ShowElementsStep2();
    // After every perk choice of the tutorial match.
    void FinishElementsStep();
    // Ends the match, and carries its perks into the first arena.
    void FinishGameTutorial();

private:
    void ShowStep(Group& hint, std::string_view analyticsStep);
    void ShowFight(std::string_view analyticsStep);

    Ref<Group> step1, step2, step3, step4, step5;
    Ref<Object> step5Hand;  // points at the chooser's cards
    std::vector<Ref<Object>> keyHints;
};

}  // namespace ferro
