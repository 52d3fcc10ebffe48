/*
 * Saves the enciphered profile text to one file and reads it back, with the file work on other
 * threads. Save encodes on the caller's thread and leaves the bytes in a single waiting place that
 * WriteAll empties; the loader hands its text over through a shared future.
 */
#include "game/profile/save_file.h"

#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/os/files.h"
#include "engine/os/string_cipher.h"
#include "game/profile/profile_json.h"

namespace ferro {

std::string ProfileSaveFile::Path() { return App::DataFolder() + "/zudazo"; }

std::string ProfileSaveFile::Encode(std::string_view json) { return StringCipher::Encrypt(json, FERRO_SAVE_PASSPHRASE); }

std::string ProfileSaveFile::Decode(std::string_view text) { return StringCipher::Decrypt(text, FERRO_SAVE_PASSPHRASE); }

void ThreadSaver::Save(const PlayerData& d) {
    try {
        std::string bytes = ProfileSaveFile::Encode(ProfileJson::Write(d));
        const std::lock_guard lock(mutex);
        waiting = std::move(bytes);
        // The running worker will pick up the new bytes: it clears this flag under the same mutex,
        // after finding nothing waiting.
        if (_threadRunning) return;
        _thread = std::jthread(&ThreadSaver::WriteAll, this, ProfileSaveFile::Path());
        _threadRunning = true;
    } catch (const std::exception& error) {
        failed = true;
        Log::Error("cannot save the profile: {}", error.what());
    }
}

bool ThreadSaver::Wait() {
    if (_thread.joinable()) _thread.join();
    return !failed;
}

void ThreadSaver::WriteAll(const std::string& path) {
    std::unique_lock lock(mutex);
    while (const std::optional<std::string> bytes = std::exchange(waiting, {})) {
        lock.unlock();
        if (keepExistingFile && (!Files::Exists(path) || Files::SetAside(path))) keepExistingFile = false;
        // While an old file is still in place and cannot be set aside, nothing is written and the
        // save counts as failed.
        failed = keepExistingFile || !Files::Write(path, *bytes);
        lock.lock();
    }
    _threadRunning = false;
}

void ThreadLoader::Load() {
    started = std::chrono::steady_clock::now();
    std::packaged_task read([path = ProfileSaveFile::Path()] { return Files::Read(path).value_or(""); });
    try {
        std::shared_future<std::string> pending = read.get_future();
        std::thread(std::move(read)).detach();
        // Kept only once the thread has started: the future of a task that never ran would make
        // Result throw.
        result = std::move(pending);
    } catch (const std::system_error& error) {
        Log::Error("cannot load the saved profile: {}", error.what());
    }
}

bool ThreadLoader::FinishedWithin(int seconds) const {
    return !result.valid() || result.wait_until(started + std::chrono::seconds(seconds)) == std::future_status::ready;
}

std::string ThreadLoader::Result() const { return result.valid() && FinishedWithin(0) ? result.get() : ""; }

}  // namespace ferro
