/*
 * Reads whole files and replaces them by way of a draft. The new bytes are written and synced
 * under another name in the same folder, then renamed over the target, which is untouched until
 * that last step.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeDurably(const std::filesystem::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return lastError();
    std::error_code error;
    // `write` may take fewer bytes than offered, so the rest is offered again. An interruption by
    // a signal (EINTR) is no error and leads to another try.
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    // Synced before the rename, or a crash could leave the new name on a file whose bytes never
    // reached the disk. The error is saved before `close` can change `errno`.
    if (!error && ::fsync(descriptor) != 0) error = lastError();
    ::close(descriptor);
    return error;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read and so no result. An empty
    // file gives an empty string, which is not a failure.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
    return bytes;
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    // A bare file name has an empty parent path, which is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // Named after the process, so that two running games never write into one draft.
    const std::filesystem::path draft = file.string() + ".new" + std::to_string(::getpid());
    if (!error) error = writeDurably(draft, bytes);
    if (!error) std::filesystem::rename(draft, file, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

}  // namespace engine
