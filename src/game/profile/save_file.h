#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace ferro {

class PlayerData;

// The one file that holds the profile on the device: its JSON text, enciphered.
class ProfileSaveFile {
public:
    static std::string Path();
    static std::string Encode(std::string_view json);
    // Throws when the text is damaged.
    static std::string Decode(std::string_view text);
};

// Writes the save file on a worker thread. Of the saves that come in while it writes, the newest is written next.
class ThreadSaver {
public:
    // Set while a file may exist that the profile was not loaded from. The next write moves that file aside first.
    std::atomic<bool> keepExistingFile = false;

    void Save(const PlayerData& d);
    bool IsRunning() const { return _threadRunning; }
    // Blocks until nothing is left to write. False when the last save failed.
    bool Wait();

private:
    void WriteAll(const std::string& path);

    std::mutex mutex;
    std::optional<std::string> waiting;  // guarded by the mutex
    std::atomic<bool> _threadRunning = false;
    std::atomic<bool> failed = false;
    std::jthread _thread;  // last, so that it is joined before the rest goes
};

// Reads the save file on a worker thread. A read that hangs is left behind.
class ThreadLoader {
public:
    void Load();
    // Whether the read is over `seconds` after its start. It blocks only where game time runs ahead of real time.
    bool FinishedWithin(int seconds) const;
    // Empty when there is no file, it cannot be read, or the read is not over.
    std::string Result() const;

private:
    std::chrono::steady_clock::time_point started;
    std::shared_future<std::string> result;
};

}  // namespace ferro
