#include <gmock/gmock.h>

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

    const std::string content(100'000, '\0');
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
    fs::copy_file(QORLibraryFolder() + "/libQORTestPlugin.so", folder / "libPlanted.so");
    const fs::path start = fs::current_path();
    fs::current_path(folder.Path());
    for (const char* name : {"Planted.dll", "./libPlanted.so", "../lib/libQORTestPlugin.so", ""})
        EXPECT_EQ(QORGetEntryPoint(name, "Twice").address, nullptr) << name;
    fs::current_path(start);
}

TEST(Process, FormatsTimeInTheLocalZone) {
    const ScopedEnv zone("TZ", "EAST-2");
    EXPECT_EQ(QORFormatLocalTime("_%m%d_%H%M.txt", 23 * 3600 + 5 * 60), "_0102_0105.txt");
}

TEST(Process, StackTraceReachesTheStartOfTheProgram) {
    EXPECT_THAT(QORStackTrace(), HasSubstr("__libc_start_main"));
}

TEST(Process, KnowsItsSystem) {
    EXPECT_TRUE(QORAmIOnOS(QOROSLinux, -1, -1));
    EXPECT_FALSE(QORAmIOnOS(QOROSLinux, 1000, -1));
    EXPECT_FALSE(QORAmIOnOS(5, -1, -1));
}

}  // namespace
}  // namespace qor::test
