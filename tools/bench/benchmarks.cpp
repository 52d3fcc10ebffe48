// Measures the real game: frames of a crowded battle, loading, launch and memory. The figures are the counters;
// times are in milliseconds. Pick some with --benchmark_filter.
#include <benchmark/benchmark.h>

#include "bench/meters.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/ui/ui_core.h"
#include "platform/services.h"
#include "playtest/autoplay.h"
#include "support.h"

namespace ferro {
namespace {

enum class Drawing { Off, On };

// The game on a played profile, standing in its lobby.
class Game {
public:
    // The hooks and the stored profile must be in place before WaitFor, which runs the start-up.
    // The frames of the launch are therefore sampled as well, and LaunchToLobby relies on that.
    explicit Game(Drawing drawing) {
        Log::SetSink([](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", message);
        });
        EngineOptions options;
        options.dataFolder = folder.path;
        // A fixed start, so that whatever depends on the date comes out the same in each run.
        options.startTime = DateTime::Parse("2026-03-05T12:00:00Z");
        if (drawing == Drawing::On) window.emplace(Window::Mode::Offscreen, "bench", options.width, options.height);
        device.emplace(options);
        if (window) renderer.emplace();
        device->beforeFrame = [this] {
            allocationsBefore = AllocationCount();
            frameWatch = {};
        };
        device->afterFrame = [this] { FinishFrame(); };
        device->Services().backend.Plant(Services::deviceId, PlayerData::BALANCE, R"({"v": 99, "lv": 1})");
        WaitFor(UIState::Lobby);
    }

    // The arena is kept by its address, so it must outlive the match. Callers pass entries of
    // Core::GameData.
    void EnterArena(const ArenaData& arena) {
        GameCore::TargetGameMode = GameMode::Arena;
        GameCore::CurrentArenaData = &arena;
        Core::StartGame(false);
        WaitFor(UIState::Game);
    }

    // Everyone gets a spell and starts near the player, and nobody dies.
    void EnterCrowdedBattle(int fighters) {
        // The player is one of the fighters: 20 of them are 19 bots, with a target of 20. Both
        // numbers are written into the loaded tables and stay changed for later matches of this
        // game.
        Core::GameSettings->Bots.BotsNumber = fighters - 1;
        ArenaData& arena = Core::GameData->Worlds.leagues[0].worlds[0].arenas[0];
        arena.targetBotsNumber = fighters;
        EnterArena(arena);
        const auto spawned = [] {
            return std::ranges::count_if(GameCore::PlayersInRoom, [](auto& c) { return c->Spawned; });
        };
        device->WaitUntil([&] { return spawned() >= fighters && GameCore::IsRunning(); }, kPatience);
        for (Character* fighter : GameCore::PlayersInRoom) {
            fighter->undead = true;
            // The picks are independent, so one element can come up twice and be upgraded again.
            for (int i = 0; i < 3; ++i)
                fighter->perksProgress->Upgrade(Random::Pick(Core::GameData->Perks.Elements)->type, false);
            const Vec3 home = fighter->Position();
            // The radius grows with the root of the number, which keeps the crowd equally dense:
            // 20 fighters spread over a radius of about 8.9, and 80 over about 17.9.
            const Vec2 offset = Random::InsideUnitCircle() * std::sqrt(4.f * float(fighters));
            fighter->PlaceAt(Vec3(offset.x, 0, offset.y));
            fighter->Land(home);
        }
    }

    void LeaveToLobby() {
        GameCore::EndRun(0);
        WaitFor(UIState::GameRewards);
    }

    void Play(float seconds) {
        Autoplay player(*device);
        // The end is set in game time, so slow frames make the run take longer but do not cut its
        // number of frames.
        for (const double end = Clock::Now() + seconds; Clock::Now() < end;) player.Step();
        player.LiftFingers();
    }

    struct Frames {
        Samples milliseconds, allocations, drawCalls, triangles;
    } frames;
    // One frame in this many is drawn: 1 draws each of them, 20 every twentieth.
    int drawEvery = 1;

private:
    static constexpr float kPatience = 30;

    void WaitFor(UIState state) {
        if (!device->WaitUntil([=] { return Core::UI && Core::UI->State() == state; }, kPatience))
            Panic("the game got stuck");
    }

    void FinishFrame() {
        // Drawing comes before the readings below, so its time and allocations count as part of
        // the frame.
        if (renderer && Clock::Frame() % drawEvery == 0) {
            renderer->DrawFrame();
            renderer->Finish();
        }
        // Must be read before the samples are added, since a growing Samples allocates too and
        // would be counted as the game's.
        const size_t allocated = AllocationCount() - allocationsBefore;
        frames.milliseconds.Add(frameWatch.Milliseconds());
        frames.allocations.Add(double(allocated));
        // Without a renderer the drawing samples stay empty, and Max or Median must not be asked
        // of them.
        if (!renderer) return;
        frames.drawCalls.Add(renderer->LastFrame().drawCalls);
        frames.triangles.Add(double(renderer->LastFrame().triangles));
    }

    // The order matters: members are destroyed in reverse, so the renderer goes before the device,
    // the device before the window, and the folder last.
    TemporaryFolder folder;
    std::optional<Window> window;
    std::optional<Device> device;
    std::optional<Renderer> renderer;
    Stopwatch frameWatch;
    size_t allocationsBefore = 0;
};

Game::Frames MeasureBattle(benchmark::State& state, Drawing drawing, float seconds) {
    Game game(drawing);
    game.EnterCrowdedBattle(int(state.range(0)));
    game.Play(3);  // lets the pools grow and the glyphs be drawn
    // Drops the frames of the launch and the warm-up, so that the figures cover the measured play
    // alone.
    game.frames = {};
    for (auto _ : state) game.Play(seconds);
    state.counters["median"] = game.frames.milliseconds.Median();
    state.counters["p99"] = game.frames.milliseconds.Percentile(99);
    state.counters["allocations"] = game.frames.allocations.Median();
    return game.frames;
}

void BattleWithoutDrawing(benchmark::State& state) {
    // The share of a frame over its mean cost: with a share of 16 ms, a mean of 2 ms would give 8
    // times real time.
    state.counters["timesRealTime"] =
        Device::kFrame * 1000 / MeasureBattle(state, Drawing::Off, 30).milliseconds.Mean();
}

void BattleDrawn(benchmark::State& state) {
    const Game::Frames frames = MeasureBattle(state, Drawing::On, 15);
    state.counters["maxDrawCalls"] = frames.drawCalls.Max();
    state.counters["triangles"] = frames.triangles.Median();
    state.counters["maxTriangles"] = frames.triangles.Max();
}

// The frames from the request until the fight is on. On a display each takes at least its share of a second anyway, so
// what the load costs the player is the time by which its frames overrun their share.
void LoadArena(benchmark::State& state) {
    Game game(Drawing::On);
    Samples delays, works, longestFrames;
    for (auto _ : state) {
        for (const WorldData& world : Core::GameData->Worlds.leagues[0].worlds) {
            // Cleared for each arena, so that the samples hold just the frames between the request
            // and the start of the game.
            game.frames = {};
            game.EnterArena(world.arenas.back());
            const Samples& loading = game.frames.milliseconds;
            // With a share of 16 ms, frames of 10, 20 and 40 ms would overrun by 0, 4 and 24, a
            // delay of 28 ms.
            delays.Add(loading.Overrun(Device::kFrame * 1000));
            works.Add(loading.Sum());
            longestFrames.Add(loading.Max());
            game.LeaveToLobby();
        }
    }
    state.counters["delay"] = delays.Median();
    state.counters["worstDelay"] = delays.Max();
    state.counters["work"] = works.Median();
    state.counters["longestFrame"] = longestFrames.Max();
}

// As on a display: the game's fixed waits pass in real time, so a frame never takes less than its share.
void LaunchToLobby(benchmark::State& state) {
    for (auto _ : state) {
        const Stopwatch total;
        const Game game(Drawing::On);
        // The constructor returns once the lobby is up, so this is the whole launch.
        const double working = total.Milliseconds();
        // Quick frames are topped up to their share: at 16 ms, a frame of 10 adds 6 and one of 20
        // adds nothing.
        state.counters["atMost"] = working + game.frames.milliseconds.Shortfall(Device::kFrame * 1000);
    }
}

void Memory(benchmark::State& state) {
    constexpr int kSettledMatch = 5, kLastMatch = 50;
    Game game(Drawing::On);
    game.drawEvery = 20;
    const std::vector<WorldData>& worlds = Core::GameData->Worlds.leagues[0].worlds;
    for (auto _ : state) {
        for (int match = 1; match <= kLastMatch; ++match) {
            // Goes round the worlds: with three of them, matches 1, 2 and 3 play the worlds at
            // index 1, 2 and 0.
            game.EnterArena(worlds[size_t(match) % worlds.size()].arenas.front());
            GameCore::Me->undead = true;
            game.Play(10);
            // The early reading is the baseline, and what the late one adds to it is memory that
            // the matches in between did not give back.
            if (match == kSettledMatch || match == kLastMatch)
                state.counters[fmt::format("MB@{}", match)] = ResidentMegabytes();
            game.LeaveToLobby();
            // Samples kept over fifty matches would themselves add to the memory being measured.
            game.frames = {};
        }
    }
}

// One iteration is enough, as the bodies gather many readings themselves. Left alone, the library
// would choose the number of iterations.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

// Memory comes first, while the process has held nothing else.
BENCHMARK(Memory)->Apply(Once);
BENCHMARK(LaunchToLobby)->Apply(Once);
BENCHMARK(LoadArena)->Apply(Once);
BENCHMARK(BattleWithoutDrawing)->Apply(Once)->ArgName("fighters")->Arg(10)->Arg(20)->Arg(40)->Arg(80);
BENCHMARK(BattleDrawn)->Apply(Once)->ArgName("fighters")->Arg(20);

}  // namespace
}  // namespace ferro
