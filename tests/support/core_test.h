#pragma once

#include "game/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/core/local_settings.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "support/engine_test.h"

namespace ferro {

// A test with the bare hub: delayed actions, pools, frame events, settings and texts, but no start-up.
class CoreTest : public EngineTest {
protected:
    CoreTest() { CreateCore(); }
    // The profile outlives the test: its writer must be done before the test's folder is removed.
    ~CoreTest() override { Core::Player->WaitForLocalSave(); }

    static void CreateCore() {
        Core& core = Object::Create("Core").Add<Core>();
        core.SetEnabled(false);  // keeps the start-up from running
        core.BecomeInstance();
        Core::CreateInstance<GlobalEvents>();
        Core::LocalSettings = std::make_shared<LocalSettings>();
        Core::Localization = Core::CreateInstance<Localization>();
        Core::Localization->Init();
        Core::Audio = Core::CreateInstance<AudioManager>();
    }
};

}  // namespace ferro
