#pragma once

#include "game/ui/screen_tools.h"
#include "game/ui/ui_base.h"
#include "platform/local_services.h"
#include "support/engine_test.h"

namespace ferro {

// A test of the whole game, started on a stored profile and played by touch.
class ScreensTest : public EngineTest {
protected:
    ~ScreensTest() override;

    // Runs the start-up to the lobby. The records are stored members, as in R"("lv": 3, "sm": 500)".
    void Start(std::string_view balance, std::string_view equipment = {});

    // The n-th shown object of this name on the screens, or null.
    static Object* Shown(std::string_view name, size_t n = 0);
    static std::string TextOf(std::string_view name, size_t n = 0);
    // Waits for the widget, scrolls it into view and touches it.
    void Tap(std::string_view name, size_t n = 0);
    void Back();
    // From the lobby into a world's first arena, until the hero is in it.
    void EnterBattle(size_t world = 0);

    // The profile as the save file has it once pending saves are through.
    std::unique_ptr<PlayerData> Saved();

    static PlayerBalance& Balance() { return Core::Player->Balance(); }

    LocalServices services;
};

}  // namespace ferro
