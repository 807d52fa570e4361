/*
 * Exercises the layer over the operating system against real files, pipes, processes and
 * libraries. The file tests work in a temporary folder and look at what a save leaves in it,
 * besides the content and the error code. The library tests load the small test plugin, and the
 * process tests ask for local time, a stack trace and the system's identity.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <iterator>

#include "qor/os/QORFiles.h"
#include "qor/os/QORLibraries.h"
#include "qor/os/QORProcess.h"
#include "qor/system/QORICreateInstance.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Files, ReplacingKeepsLinksAndPermissions) {
    const TempFolder folder;
    const std::string file = folder.Write("deep/down/file", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(file, folder / "link");

    // Null bytes show that the length is taken from the string and not from a terminator.
    const std::string content(100'000, '\0');
    // An error code converts to false when there was no error.
    EXPECT_FALSE(QORReplaceFile(folder / "link", content));
    EXPECT_EQ(folder.Read("deep/down/file"), content);
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AFailureSaysWhyAndLeavesNothingBehind) {
    const TempFolder folder;
    folder.Write("taken/file", "");
    EXPECT_EQ(QORReplaceFile(folder / "taken", "text"), std::errc::is_a_directory);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    std::string content = "untouched";
    EXPECT_EQ(QORReadFile(folder / "taken", content), std::errc::is_a_directory);
    EXPECT_EQ(QORReadFile(folder / "missing", content), std::errc::no_such_file_or_directory);
    EXPECT_EQ(content, "untouched");
}

/// The two ends of a pipe, the reading one not blocking.
struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
        in = ends[0];
        out = ends[1];
        // Lets Drain return from an empty pipe though a writer still holds it open.
        fcntl(in, F_SETFL, O_NONBLOCK);
    }
    ~Pipe() {
        close(in);
        close(out);
    }

    /// What was written before the last writer closed, or what there is so far.
    static std::string Drain(int end) {
        std::string text;
        std::array<char, 4096> chunk;
        // Ends at 0, when the last writer has closed, and at -1, when a non-blocking end has
        // nothing to read yet.
        for (ssize_t count; (count = read(end, chunk.data(), chunk.size())) > 0;)
            text.append(chunk.data(), count);
        return text;
    }

    int in = -1;
    int out = -1;
};

TEST(Files, PipesAndDevicesAreWrittenInPlace) {
    const TempFolder folder;
    const std::string fifo = folder / "p.wrl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reading end has to be open first: a plain open for writing waits for a reader, and this
    // same thread does the reading. Opened without blocking, it does not wait for a writer in
    // turn.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_FALSE(QORReplaceFile(fifo, "through the pipe"));
    EXPECT_EQ(Pipe::Drain(reader), "through the pipe");
    close(reader);
    // Renaming a new file over the pipe would have left an ordinary file here.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // How a shell names the standard output that it gave a program.
    const Pipe pipe;
    EXPECT_FALSE(QORReplaceFile("/proc/self/fd/" + std::to_string(pipe.out), "to the output"));
    EXPECT_EQ(Pipe::Drain(pipe.in), "to the output");

    // Writes to this device fail for want of space; the failure must reach the caller and the
    // device must stay.
    EXPECT_EQ(QORReplaceFile("/dev/full", "x"), std::errc::no_space_on_device);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

/// A process number that nobody holds now.
pid_t EndedProcess() {
    const pid_t child = fork();
    // Leaves the child without running the exit handlers it shares with the test program. The wait
    // below then reaps it; until that, its number would still be taken.
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, ASaveRemovesWhatAnInterruptedSaveOfTheSameFileLeft) {
    const TempFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::string living = std::to_string(getppid());
    // Each name misses one condition for removal: its process still runs, it has no process
    // number, it belongs to another file, or no number follows the dash.
    const std::string kept[] = {"file." + living + "-0.new", "file.old.new", "other." + ended + "-0.new",
                                "file." + ended + "-x.new"};
    for (const std::string& name : kept)
        folder.Write(name, "");
    const std::string left = folder.Write("file." + ended + "-7.new", std::string(10'000, 'x'));

    const fs::path start = fs::current_path();
    // Saving under a bare name makes the current folder the one to search for leftovers.
    fs::current_path(folder.Path());
    EXPECT_FALSE(QORReplaceFile("file", "saved"));
    fs::current_path(start);
    EXPECT_FALSE(fs::exists(left));
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(folder.Read("file"), "saved");
}

TEST(Libraries, AreLoadedForTheComponentsTheyHold) {
    const auto tool = QORAdopt(QORCreateExternalObject("PluggedTool", nullptr, "QORTestPlugin", nullptr));
    ASSERT_TRUE(tool);
    EXPECT_STREQ(tool->IsA(), "PluggedTool");
    EXPECT_EQ(QORCreateExternalObject("AbsentTool", nullptr, "QORAbsent", nullptr), nullptr);
}

TEST(Libraries, FindsAFunctionUnderEverySpellingOfItsLibrary) {
    for (const char* name : {"QORTestPlugin", "QORTestPlugin.dll", "libQORTestPlugin.so"}) {
        const QORLibraryHandler entry = QORGetEntryPoint(name, "Twice", nullptr, 1, 1, 0);
        ASSERT_TRUE(entry) << entry.error;
        EXPECT_EQ(entry.As<int(int)>()(21), 42);
    }
    EXPECT_TRUE(QORGetEntryPoint("QORTestPlugin"));
    EXPECT_THAT(QORGetEntryPoint("QORTestPlugin", "Thrice").error, HasSubstr("Thrice"));
}

TEST(Libraries, LooksNowhereButBesideThePlatform) {
    const TempFolder folder;
    // A real library under a new name, so a search of the current folder would succeed and be
    // noticed.
    fs::copy_file(QORLibraryFolder() + "/libQORTestPlugin.so", folder / "libPlanted.so");
    const fs::path start = fs::current_path();
    fs::current_path(folder.Path());
    for (const char* name : {"Planted.dll", "./libPlanted.so", "../lib/libQORTestPlugin.so", ""})
        EXPECT_EQ(QORGetEntryPoint(name, "Twice").address, nullptr) << name;
    fs::current_path(start);
}

TEST(Process, FormatsTimeInTheLocalZone) {
    const ScopedEnv zone("TZ", "EAST-2");
    // The sign in TZ is what must be added to reach UTC, so EAST-2 is two hours ahead: 23:05 on 1
    // January becomes 01:05 on 2 January.
    EXPECT_EQ(QORFormatLocalTime("_%m%d_%H%M.txt", 23 * 3600 + 5 * 60), "_0102_0105.txt");
}

TEST(Process, StackTraceReachesTheStartOfTheProgram) {
    // The C library calls main from this function, so finding it shows that the trace was not cut
    // short.
    EXPECT_THAT(QORStackTrace(), HasSubstr("__libc_start_main"));
}

TEST(Process, KnowsItsSystem) {
    EXPECT_TRUE(QORAmIOnOS(QOROSLinux, -1, -1));
    // A version of -1 leaves that part open, while 1000 asks for more than the running system has.
    EXPECT_FALSE(QORAmIOnOS(QOROSLinux, 1000, -1));
    EXPECT_FALSE(QORAmIOnOS(5, -1, -1));
}

}  // namespace
}  // namespace qor::test
