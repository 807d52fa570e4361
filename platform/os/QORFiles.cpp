#include "qor/os/QORFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>

namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_number >= 0)
            close(m_number);
    }

    operator int() const { return m_number; }

private:
    int m_number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return LastError();
        if (written > 0)
            content.remove_prefix(written);
    }
    return {};
}

/// Some file systems cannot sync a folder, and say so with EINVAL; there is nothing more to do on those.
std::error_code SyncFolder(const fs::path& folder) {
    const Descriptor file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file < 0 || (fsync(file) != 0 && errno != EINVAL))
        return LastError();
    return {};
}

constexpr std::string_view kSiblingEnd = ".new";

/// The name of the sibling that a save of `target` writes first: TARGET.PROCESS-SERIAL.new.
std::string SiblingPath(const fs::path& target, unsigned serial) {
    return target.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(serial) + std::string(kSiblingEnd);
}

/// The process that wrote the sibling `name` of the file `target`, or 0 when `name` is no such sibling.
pid_t WriterOfSibling(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.ends_with(kSiblingEnd) || name.size() <= target.size() + 1 ||
        name[target.size()] != '.')
        return 0;
    name.remove_prefix(target.size() + 1);
    name.remove_suffix(kSiblingEnd.size());
    const std::size_t dash = name.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1)))
        return 0;
    pid_t writer = 0;
    std::from_chars(name.data(), name.data() + dash, writer);
    return writer;
}

bool HasEnded(pid_t process) {
    return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

/// A writer locks its sibling until it is renamed. The lock also spares the sibling of a process that this one cannot
/// see, in another process namespace.
void RemoveIfAbandoned(const fs::path& sibling) {
    const Descriptor file(open(sibling.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && flock(file, LOCK_EX | LOCK_NB) == 0)
        unlink(sibling.c_str());
}

/// What saves of `target` left behind when they were killed before their rename.
void RemoveLeftovers(const fs::path& target) {
    std::error_code error;
    const std::string name = target.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error))
        if (const pid_t writer = WriterOfSibling(entry.path().filename().string(), name);
            writer > 0 && HasEnded(writer))
            RemoveIfAbandoned(entry.path());
}

/// Makes a new file beside `target`, locked, and names it in `path`. A name may be taken by what an ended process left
/// behind.
int CreateSibling(const fs::path& target, std::string& path) {
    static std::atomic<unsigned> serial;
    for (;;) {
        path = SiblingPath(target, serial++);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
        if (file >= 0)
            flock(file, LOCK_EX | LOCK_NB);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

/// A reader of a pipe or a device takes the bytes as they come; there is nothing to rename.
std::error_code WriteInPlace(const std::string& path, std::string_view content) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    return file < 0 ? LastError() : WriteAll(file, content);
}

std::error_code WriteAndRename(const std::string& path, std::string_view content) {
    std::error_code error;
    // Made absolute, a name in the working folder has a folder to search for leftovers and to sync.
    const fs::path absolute = fs::absolute(path, error);
    const fs::path target = error ? absolute : fs::weakly_canonical(absolute, error);
    if (!error && target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    if (error)
        return error;
    RemoveLeftovers(target);

    std::string temporary;
    const Descriptor file(CreateSibling(target, temporary));
    if (file < 0)
        return LastError();
    if (struct stat old{}; stat(target.c_str(), &old) == 0)
        fchmod(file, old.st_mode & ACCESSPERMS);

    error = WriteAll(file, content);
    if (!error && fsync(file) != 0)
        error = LastError();
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = LastError();
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(target.parent_path());
}

}  // namespace

std::error_code QORReadFile(const std::string& path, std::string& content) {
    return QORReadFile(path, content, std::numeric_limits<std::size_t>::max());
}

std::error_code QORReadFile(const std::string& path, std::string& content, std::size_t largest) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);

    if (std::size_t(status.st_size) > largest)
        return std::make_error_code(std::errc::file_too_large);

    // The size is only a hint: the file may grow while it is read.
    std::string bytes;
    bytes.reserve(status.st_size);
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR)
            return LastError();
        if (count > 0)
            bytes.append(chunk.data(), count);
        if (bytes.size() > largest)
            return std::make_error_code(std::errc::file_too_large);
    }
    content = std::move(bytes);
    return {};
}

std::error_code QORReplaceFile(const std::string& path, std::string_view content) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return WriteAndRename(path, content);
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    return WriteInPlace(path, content);
}
