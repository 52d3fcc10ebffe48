/*
 * Sets up the engine's shared state, advances it frame by frame and tears it down. The state is
 * static and belongs to the process, so the constructor resets clocks, input and random streams
 * for a fresh start, and two engines cannot run independently. Frame fixes the order in which
 * input, messages, physics, hooks and destruction happen. Preferences are saved after each frame,
 * on a pause change and on quitting.
 */
#include "engine/engine.h"

#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/os/mailbox.h"
#include "engine/os/prefs_store.h"
#include "engine/physics/physics.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/clock.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/widgets/widget_input.h"

namespace ferro {

Engine::Engine(EngineOptions options) {
    Assets::SetFolders(std::move(options.assetFolders));
    Layers::Load();
    Random::Seed(options.seed);
    Screen::Resize(options.width, options.height);
    InputFeed::Reset();
    Clock::now = Clock::unstepped = 0;
    Clock::frame = 0;
    WallClock::simulated = options.startTime;
    WallClock::shift = 0;
    App::dataFolder = std::move(options.dataFolder);
    App::locale = std::move(options.locale);
    App::openUrl = std::move(options.openUrl);
    App::quitRequested = false;

    std::error_code error;
    // The error_code form reports failure without throwing; a failure is logged and start-up goes
    // on.
    std::filesystem::create_directories(App::dataFolder, error);
    if (error) Log::Error("cannot create the data folder {}: {}", App::dataFolder, error.message());
    PrefsStore::Open(App::dataFolder + "/prefs.json");
}

Engine::~Engine() {
    // Scene objects go first, while physics, the scheduler and the mailbox have not yet been
    // cleared.
    Scenes::DestroyEverything();
    Physics::Shutdown();
    Scheduler::Clear();
    Mailbox::Clear();
    Blueprint::ClearCache();
}

void Engine::Frame(float seconds) {
    const float deltaTime = std::clamp(seconds, 0.f, Clock::kMaxFrameTime);
    ++Clock::frame;
    Clock::delta = deltaTime;
    Clock::now += deltaTime;
    // The simulated wall clock moves by the full `seconds`, while game time gets the clamped
    // value, so a long stall moves the two by different amounts.
    if (WallClock::simulated) WallClock::Shift(seconds);

    Scenes::SwitchIfRequested();
    InputFeed::BeginFrame();
    WidgetInput::Dispatch();
    Mailbox::Deliver();

    // Physics runs in fixed steps, and time that does not fill one is carried over: with 2.5 steps
    // pending, two run and half a step waits. The clamp on deltaTime bounds how many steps a slow
    // frame can add.
    for (Clock::unstepped += deltaTime; Clock::unstepped >= Clock::kPhysicsStep;) {
        Clock::unstepped -= Clock::kPhysicsStep;
        Physics::BeginStep();
        Scheduler::RunPhysicsHooks();
        Physics::Step();
    }
    Physics::Interpolate(Clock::StepFraction());

    Scheduler::RunFirstFrameHooks();
    Scheduler::RunFrameHooks(deltaTime);
    Scheduler::RunRoutines();
    Scheduler::RunAnimateHooks(deltaTime);
    Scheduler::RunLateHooks(deltaTime);

    // Doomed objects are destroyed after the frame's hooks and routines have run.
    Scenes::DestroyDoomed();
    PrefsStore::Save();
}

void Engine::SetPaused(bool nowPaused) {
    // Setting the same state again does nothing, so the pause hooks run just on a real change.
    if (std::exchange(paused, nowPaused) == nowPaused) return;
    if (paused) InputFeed::ReleaseAll();
    Scheduler::RunPauseHooks(paused);
    PrefsStore::Save();
}

void Engine::Quit() {
    Scheduler::RunQuitHooks();
    PrefsStore::Save();
}

}  // namespace ferro
