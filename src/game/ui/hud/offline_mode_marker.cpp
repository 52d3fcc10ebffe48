/*
 * Sets its own visibility from Core::Connection; the subscription made in OnCreate outlasts
 * hiding, so a later tick can show it again.
 */
#include "game/ui/hud/offline_mode_marker.h"

#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/match/room_connection.h"

namespace ferro {

FERRO_COMPONENT(OfflineModeMarker);

void OfflineModeMarker::OnCreate() {
    GlobalEvents::onSecond.Subscribe(this, &OfflineModeMarker::check);
}

void OfflineModeMarker::check() {
    Obj().SetActive(bool(Core::Connection));
}

}  // namespace ferro
