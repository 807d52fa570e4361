#include "qor/os/QORFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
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

std::error_code WriteToDisk(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return LastError();
        if (written > 0)
            content.remove_prefix(written);
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

/// Makes a new file beside `target` and names it in `path`. A name may be taken by what a crashed process left behind.
int CreateSibling(const fs::path& target, std::string& path) {
    static std::atomic<unsigned> serial;
    for (;;) {
        path = target.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(serial++) + ".new";
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

}  // namespace

std::error_code QORReadFile(const std::string& path, std::string& content) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);

    std::string bytes;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR)
            return LastError();
        if (count > 0)
            bytes.append(chunk.data(), count);
    }
    content = std::move(bytes);
    return {};
}

std::error_code QORReplaceFile(const std::string& path, std::string_view content) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (!error && target.has_parent_path())
        fs::create_directories(target.parent_path(), error);
    if (error)
        return error;

    std::string temporary;
    const Descriptor file(CreateSibling(target, temporary));
    if (file < 0)
        return LastError();
    if (struct stat old{}; stat(target.c_str(), &old) == 0)
        fchmod(file, old.st_mode & ACCESSPERMS);

    error = WriteToDisk(file, content);
    if (!error && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = LastError();
    if (error)
        unlink(temporary.c_str());
    return error;
}
