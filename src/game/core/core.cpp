/*
 * Gives the rest of the game delayed actions, object pools and design data through static calls.
 * Delays become routines that run on the Core instance, and pools are kept there by template name.
 * BecomeInstance has to run before either is used: without an instance, routines are dropped and
 * pool lookups give null.
 */
#include "game/core/core.h"

#include "engine/base/log.h"
#include "game/core/pools.h"
#include "game/core/scenes_loader.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/profile/player_data.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/services.h"

namespace ferro {
namespace {

Routine RunAfterSeconds(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine RunAfterFrames(int frames, Action action) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    action();
}

Routine RunEveryFrame(std::function<bool()> step) {
    // The wait comes first, so the step never runs inside the call that started it.
    do {
        co_await NextFrame();
    } while (step());
}

}  // namespace

FERRO_COMPONENT(Core);

std::shared_ptr<PlayerData> Core::Player = std::make_shared<PlayerData>();

void Core::LoadDesignAssets() {
    // The field gets a fresh object before reading starts, so holders of an earlier one keep their
    // old data unchanged.
    Read(Assets::LoadJson("Data/GameData"), *(GameData = std::make_shared<ferro::GameData>()));
    Read(Assets::LoadJson("Data/WeaponsData"), *(WeaponsData = std::make_shared<ferro::WeaponsData>()));
    Read(Assets::LoadJson("Data/GameSettings"), *(GameSettings = std::make_shared<ferro::GameSettings>()));
}

void Core::TrackEvent(const std::map<std::string, std::string>& values, std::string_view eventName) {
    Log::Info("tracking {} with {} values", eventName, values.size());
    EventParameters parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    // Without an attribution service the event is only logged.
    if (Services::attribution) Services::attribution->Report(eventName, parameters);
}

void Core::BecomeInstance() {
    // Must precede CreateInstance, which attaches the new manager to the object of Instance.
    Instance = this;
    Obj().KeepAcrossScenes();
    Loader = CreateInstance<ScenesLoader>();
}

void Core::WaitBefore(float seconds, Action action) {
    // The action is not tied to its caller's lifetime, so a caller that may vanish has to check
    // for itself, as CharWeapon::startThrow does.
    StartRoutineGlobal(RunAfterSeconds(seconds, std::move(action)));
}

void Core::WaitFrameBefore(int frames, Action action) {
    StartRoutineGlobal(RunAfterFrames(frames, std::move(action)));
}

void Core::Iterate(std::function<bool()> step) {
    StartRoutineGlobal(RunEveryFrame(std::move(step)));
}

// During a reset there is no core for a moment; what is asked of it then belongs to the run that has just ended.
void Core::StartRoutineGlobal(Routine routine) {
    if (Instance) Instance->StartRoutine(std::move(routine));
}

void Core::CreatePool(const std::string& templateName, int number) {
    // An existing pool stays as it is, whatever number is asked for now.
    if (Instance->pools.contains(templateName)) return;
    PoolController& pool = Object::Create("pool___" + templateName).Add<PoolController>();
    pool.Init(templateName, number);
    Instance->pools.emplace(templateName, &pool);
}

PoolController* Core::FindPool(std::string_view name) {
    if (!Instance) return nullptr;
    const auto found = Instance->pools.find(name);
    if (found != Instance->pools.end()) return found->second;
    Log::Error("there is no pool with the name {}", name);
    return nullptr;
}

Object* Core::GetFromPool(std::string_view name) {
    PoolController* pool = FindPool(name);
    return pool ? &pool->Get(nullptr) : nullptr;
}

void Core::ReturnToPool(Object& copy) {
    // The pool is found by the copy's name, so a copy must keep its template's name while in use;
    // renamed, it would not get back.
    if (PoolController* pool = FindPool(copy.Name())) pool->Return(copy);
}

}  // namespace ferro
