#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/core/time_stamp.h"
#include "platform/backend/backend.h"

namespace ferro {

// The backend connection: logs in, reconciles the profile with its cloud copy, saves it, and sends the player's name.
class AuthManager : public Component {
public:
    // Raised once for each Authenticate; true when the cloud copy was read and reconciled.
    Event<bool> OnAuthComplete;
    std::string BackendUserId;
    // The time of the last upload. Setting it to 0 lets the next save upload.
    const TimeStamp lastSaveDataOnServer{"weutbev7tvbe33333333"};

    void Authenticate();
    // Saves locally, and uploads the changed records at most once in 48 hours.
    void SavePlayerData();
    // Brings the name into shape, sends it if it is new, and saves locally.
    void UpdatePlayerName();
    // `done` runs whatever the outcome; at once when nobody is logged in.
    static void RemoveCloudCopy(std::function<void()> done);

private:
    void OnLogin(const Answer<std::string>& answer);
    void OnUserData(const Answer<Backend::UserData>& answer);
    void onLoginError(const std::string& error);
    bool processUserData(const Backend::UserData& data);
    void setAside(const Backend::UserData& data);
    bool StartUpload();

    // A cloud copy that this run has not seen may be the better one, and is never written over.
    bool cloudCopyRead = false;
    bool settingAside = false;  // a copy of a damaged cloud copy is on its way
};

}  // namespace ferro
