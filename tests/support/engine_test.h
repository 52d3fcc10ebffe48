#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene/object.h"

namespace ferro {

// A test with a running engine, its own data folder and a captured log. An error in the log fails the test unless
// the test takes it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // Runs frames until the condition holds; false when it still does not after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, float limit = 30);
    // Quits and starts again on the same data folder, with `options` as they are now.
    void RestartEngine();

    // Builds objects from the JSON tree form.
    static Object& Build(std::string_view tree, Object* parent = nullptr);
    // Adds an asset for this test alone; it hides a real one of the same name.
    void WriteAsset(std::string_view file, std::string_view text);
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    std::string folder;
    EngineOptions options;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> logged;  // every message, of any level

private:
    std::vector<std::string> errors;
};

}  // namespace ferro
