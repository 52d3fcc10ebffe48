/*
 * Gives each test an engine of its own in a temporary folder, with a fixed start time and frames
 * that run only when asked for. Logged messages are collected, and errors that nobody has taken by
 * the end fail the test.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/scene/blueprint.h"

namespace ferro {

EngineTest::EngineTest() : folder(std::filesystem::temp_directory_path() / "ferro-test-XXXXXX") {
    if (!mkdtemp(folder.data())) Panic("cannot create a temporary folder");
    // Set before the engine is made, so that errors during its start are caught too.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        logged.emplace_back(message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    options.dataFolder = folder + "/data";
    options.assetFolders.insert(options.assetFolders.begin(), folder + "/assets");
    options.startTime = DateTime::Parse("2026-03-05T12:00:00Z");
    engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still collects what it logs on its way out. The sink
    // holds `this` and has to be gone before the object is.
    engine.reset();
    Log::SetSink({});
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
    std::filesystem::remove_all(folder);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(kFrame);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    // The condition is checked before the first frame and once more after the last, so a limit of
    // 0 still gives it one try.
    for (int left = RoundToInt(limit / kFrame); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    engine->Quit();
    // The old engine is destroyed before the new one is built; assigning directly would have both
    // alive at once.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

Object& EngineTest::Build(std::string_view tree, Object* parent) {
    return Blueprint::FromJson(Json::Parse(tree, "test.json"))->Instantiate(parent);
}

void EngineTest::WriteAsset(std::string_view file, std::string_view text) {
    const std::filesystem::path path = std::filesystem::path(folder) / "assets" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Leaves the list empty, so expected errors don't fail the test in the destructor.
    return std::exchange(errors, {});
}

}  // namespace ferro
