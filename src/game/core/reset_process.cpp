/*
 * Runs the reset as one routine in its own scene. Local data is erased at once, while the removal
 * of the cloud copy is under way, and again after the reply. Then the player goes back to
 * defaults, the other top-level objects are destroyed and the first scene is loaded. The order
 * matters: saving stops before the first erasure, and the objects go only when nothing is awaited
 * from the backend.
 */
#include <fmt/core.h>

#include "engine/os/prefs_store.h"
#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/core/scenes_loader.h"
#include "game/profile/player_data.h"
#include "game/services/auth_manager.h"
#include "game/ui/ui_core.h"

namespace ferro {

// The scene "Reset": wipes the player's progress here and in the cloud, ends the run, and starts the game anew.
class ResetProcess : public Component {
    void OnStart() override {
        // Without a core there is no player or UI to work on, so the scene does nothing.
        if (Core::Instance) StartRoutine(Run());
    }

    Routine Run() {
        constexpr float kPauseSeconds = 1;
        // Otherwise the save timer could write the old progress back after it was erased.
        Core::Instance->StopSaving();
        Core::UI->SetState(UIState::Loading);
        // Set before the request, so that a reply that arrives at once is not overwritten.
        waiting = true;
        AuthManager::RemoveCloudCopy([self = Ref(this)] {
            // The reply may come after this component is gone; the Ref is then empty and nothing
            // is touched.
            if (self) self->waiting = false;
        });
        Forget();
        // The pause lasts at least a second, and longer if the reply has not come by then.
        co_await Seconds(kPauseSeconds);
        while (waiting) co_await NextFrame();

        // Again: a purchase or a reply that was under way may have saved in the meantime.
        Forget();
        Core::Player->SetDefaults();
        Core::Player->Initialized = false;
        for (Object* object : Scenes::TopLevel()) {
            // Its own object is spared, since this routine still has to load the first scene.
            if (object != &Obj()) object->Destroy();
        }
        co_await Seconds(kPauseSeconds);
        Scenes::Load(ScenesLoader::First);
    }

    static void Forget() {
        Core::DeleteAllStoredKeys();
        Core::Player->DeleteLocal();
    }

    bool waiting = false;  // for the backend
};

FERRO_COMPONENT(ResetProcess);

// The list includes "fs", the key that firstStart looks for, so the next start counts as a first
// launch. The keys of LocalSettings are not in it, so this function leaves sound, language and the
// like alone.
void Core::DeleteAllStoredKeys() {
    // Some are no longer written, but may be left from earlier versions.
    constexpr const char* kKeys[] = {"exdxwq6drevxeeeee",
                                     "mvty34c87rtcb34sss343",
                                     "fs",
                                     "fjtiyhodp5h537a099ifyhcnz",
                                     "xsivaoi95c0rrwsqzf3nyorz",
                                     "m874c3t74cn832756bx64r5v",
                                     "rateus",
                                     "right_panel_index",
                                     "79un06798um98yb3rt74cb3",
                                     "metv8y3498ctyb3rt74cb3",
                                     "rateusgood",
                                     "pp",
                                     "notifications",
                                     "rateuslasttime",
                                     "uny7ewrycnf7ecew",
                                     "dfgmrti8yn5tevggc",
                                     "weruxuewrtfbxre733",
                                     "offer_agressive_winter",
                                     "MissionHandShowTimes",
                                     "gkntg73485433434",
                                     "htrynj56y4322222",
                                     "hmurgbxfdwtrwewe",
                                     "triggeredAfter3Level"};
    // Covers the ids 0 to 99. An offer with a higher id would keep its keys until this is raised.
    constexpr int kOfferIds = 100;
    for (const char* key : kKeys) PrefsStore::DeleteKey(key);
    for (int id = 0; id < kOfferIds; ++id) {
        PrefsStore::DeleteKey(fmt::format("offer_time_{}", id));
        PrefsStore::DeleteKey(fmt::format("offer_agressive_{}", id));
    }
}

}  // namespace ferro
