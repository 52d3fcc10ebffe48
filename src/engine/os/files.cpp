/*
 * Reads, replaces, appends to and removes whole files with POSIX calls. Write goes through a
 * hidden temporary file that is synced, renamed over the target and made durable by syncing the
 * folder. Failures are told by errno, so it has to be read or saved before another call can change
 * it.
 */
#include "engine/os/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/log.h"

namespace ferro {
namespace {

std::string LastError() {
    return std::generic_category().message(errno);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only a part of the bytes, or none when a signal interrupts it; the loop
        // goes on with the rest.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return true;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // The bytes must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // close comes first in the condition, so that the file is closed after a failed write too.
    return close(file) == 0 && written;
}

// A rename is only durable once its folder is.
void SyncFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = read(file, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0) bytes.append(block, size_t(count));
    }
    close(file);
    // Still holds the last result of read: 0 at the end of the file, negative on an error, which
    // discards what was read so far.
    if (count < 0) return {};
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    std::filesystem::path temporary(path);
    // Stays in the same folder, since a rename cannot cross file systems: "a/b.json" is written as
    // "a/.b.json.tmp".
    temporary.replace_filename(fmt::format(".{}.tmp", temporary.filename().string()));
    if (!WriteAndSync(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("cannot write {}: {}", path, LastError());
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::optional<size_t> Files::Append(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return {};
    const off_t before = lseek(file, 0, SEEK_END);
    if (before < 0 || !WriteAll(file, bytes)) {
        // ftruncate, the log and close may all overwrite errno, which the caller needs.
        const int error = errno;
        // What did fit would be glued to the next append.
        if (before >= 0 && ftruncate(file, before) != 0) Log::Warning("cannot cut {} back: {}", path, LastError());
        close(file);
        errno = error;
        return {};
    }
    close(file);
    return size_t(before) + bytes.size();
}

bool Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("cannot remove {}: {}", path, LastError());
    return false;
}

bool Files::SetAside(const std::string& path) {
    std::string kept;
    // An empty name forces the first pass. If "x.damaged-1" exists, the second pass gives
    // "x.damaged-2".
    for (int number = 1; kept.empty() || Exists(kept); ++number) kept = fmt::format("{}.damaged-{}", path, number);
    if (rename(path.c_str(), kept.c_str()) != 0) {
        Log::Error("cannot move {} aside: {}", path, LastError());
        return false;
    }
    Log::Warning("{} could not be used and is kept as {}", path, kept);
    return true;
}

}  // namespace ferro
