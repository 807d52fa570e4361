/*
 * These tests check how resources are found and read: environment variables, searches through path
 * lists, the splitting of paths, and message catalogs. The catalog tests share a fixture that
 * points QOR_RESOURCE_PATH at a temporary folder, writes .msg files there, and collects the
 * reported errors. A catalog is then built by name, asked for texts by key, and the errors are
 * compared with the faults that were planted. Faults and oversized files must cost texts, with
 * fallbacks in their place, and memory must stay within a small multiple of the file's size.
 */
#include <gmock/gmock.h>

#include "qor/os/QORLibraries.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/system/QORPaths.h"
#include "tests/platform/system/PeakAllocation.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
// The most that a catalog may hold, as the guide says.
constexpr std::size_t kLargestFile = 1 << 20;

TEST(Environment, AnEmptyVariableIsDefinedButSwitchesNothingOn) {
    for (const auto& [value, on] : {std::pair{"", 0}, {"0", 0}, {"1", 1}}) {
        const ScopedEnv stage("QOR_DEVELOPMENT_STAGE", value);
        // The start value shows that an empty variable really overwrites the string, which a call
        // that left it alone would not.
        std::string read = "untouched";
        EXPECT_EQ(QORGetEnvValue("QOR_DEVELOPMENT_STAGE", &read), 0);
        EXPECT_EQ(read, value);
        EXPECT_EQ(QORDevelopmentStage(0), on);
    }
    const ScopedEnv unset("QOR_DEVELOPMENT_STAGE", nullptr);
    EXPECT_NE(QORGetEnvValue("QOR_DEVELOPMENT_STAGE"), 0);
}

TEST(Paths, SearchTakesTheFirstFolderThatHasTheFile) {
    const TempFolder folder;
    // This makes a/icon.bmp a folder, so a search that only asks whether the name exists would
    // stop at it.
    folder.Write("a/icon.bmp/only a folder", "");
    const std::string wanted = folder.Write("b/icon.bmp", "");
    folder.Write("c/icon.bmp", "");
    // Both ':' and ';' separate folders, and the empty entry inside "::" is passed over. Folder b
    // wins over c because it stands earlier.
    EXPECT_EQ(QORFindPath("icon.bmp", folder / "a" + "::" + folder / "b" + ';' + folder / "c"), wanted);
    // The relative path does lead to the file from the current folder, so this fails if an empty
    // entry is taken to mean that folder.
    EXPECT_EQ(QORFindPath(std::filesystem::relative(wanted).string(), ":"), "");
    EXPECT_EQ(QORGetRealPath(folder / "a/../b/icon.bmp"), wanted);
    EXPECT_EQ(QORGetRealPath(folder / "missing"), "");
}

TEST(Paths, SplitAtEitherKindOfSeparator) {
    // The folder keeps its last separator, so folder and file joined give the input again.
    for (const auto& [folder, file] : {std::pair{"/a/b/", "c.cfg"}, {"D:\\logs\\", "x"}, {"", "abc"}, {"a/", ""}}) {
        const QORPathParts parts = QORSplitPath(std::string(folder) + file);
        EXPECT_EQ(parts.folder, folder);
        EXPECT_EQ(parts.file, file);
    }
}

class Catalogs : public testing::Test {
protected:
    // The order of the members matters: the variable takes the path of the folder, which must
    // exist before it and outlast it.
    const TempFolder resources;
    const ScopedEnv path{"QOR_RESOURCE_PATH", resources.Path().c_str()};
    const ErrorCapture errors;
};

TEST_F(Catalogs, GiveTextsWithTheirParametersOrTheFallback) {
    // The file mixes a byte order mark, both kinds of line end, a '#' inside and outside quotes,
    // and a text continued on the next line.
    resources.Write("catalogs/Panel.msg",
                    "\xEF\xBB\xBF# Texts\r\n"
                    "Ok.Title=\"Très \\\"bien\\\" # 1\"  # remark\r\n"
                    "Count = \"{2} of {1}\\n\"\n"
                    "        \"{3} {x}\"\n"
                    "Empty = \"\"\n"
                    "Twice = \"first\"\n"
                    "Twice = \"second\"");
    const QORMsgCatalog catalog("Panel");
    EXPECT_EQ(catalog.BuildMessage("Ok.Title", "OK").Str(), "Très \"bien\" # 1");
    // Parameters go in once: {2} becomes 5 and {1} becomes the literal "{2}", which is not
    // replaced again. {3} has no parameter and {x} is no number, so both stay.
    EXPECT_EQ(catalog.BuildMessage("Count", "", {"{2}", "5"}).Str(), "5 of {2}\n{3} {x}");
    EXPECT_EQ(catalog.BuildMessage("Empty", "Rename").Str(), "Rename");
    EXPECT_EQ(catalog.BuildMessage("Missing").Str(), "");
    EXPECT_EQ(catalog.BuildMessage("Twice").Str(), "second");
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

TEST_F(Catalogs, FaultyLinesAreCountedInOneMessageAndCostOnlyTheirOwnTexts) {
    resources.Write("catalogs/Panel.msg", "A = \"a\"\nB = \"open\n  \"orphan\"\nC = \"c\"\n");
    QORMsgCatalog catalog("Panel");
    // The constructor has already named this catalog, yet only one message may come of both.
    ASSERT_TRUE(catalog.Load("Panel"));
    EXPECT_EQ(catalog.BuildMessage("A").Str() + catalog.BuildMessage("B").Str() + catalog.BuildMessage("C").Str(),
              "ac");
    EXPECT_THAT(errors.Messages(), ElementsAre(AllOf(HasSubstr("Panel.msg:2:"), HasSubstr("2 faulty lines"))));

    std::string broken;
    for (int line = 0; line < 200'000; ++line)
        broken += "x\n";
    resources.Write("catalogs/Broken.msg", "A = \"a\"\n" + broken);
    EXPECT_EQ(QORMsgCatalog("Broken").BuildMessage("A").Str(), "a");
    EXPECT_EQ(errors.Messages().size(), 2);
    EXPECT_THAT(errors.Messages().back(), AllOf(HasSubstr("Broken.msg:2:"), HasSubstr("200000 faulty lines")));

    // The path would lead back to the existing Panel.msg, so it is the name that is refused. The
    // failed load also drops the texts held before.
    EXPECT_FALSE(catalog.Load("../catalogs/Panel"));
    EXPECT_EQ(catalog.BuildMessage("A", "fallback").Str(), "fallback");
}

TEST_F(Catalogs, ALargerFileThanTheBoundGivesTheFallbacks) {
    const std::string head = "A = \"a\"\n";
    // The head has 8 bytes, and the line ends fill the file to exactly 1048576. The next file has
    // one byte more and is refused whole.
    resources.Write("catalogs/Full.msg", head + std::string(kLargestFile - head.size(), '\n'));
    resources.Write("catalogs/Over.msg", head + std::string(kLargestFile - head.size() + 1, '\n'));
    EXPECT_EQ(QORMsgCatalog("Full").BuildMessage("A", "fallback").Str(), "a");
    EXPECT_TRUE(errors.Messages().empty());
    EXPECT_EQ(QORMsgCatalog("Over").BuildMessage("A", "fallback").Str(), "fallback");
    EXPECT_THAT(errors.Messages(), ElementsAre(AllOf(HasSubstr("Over.msg"), HasSubstr("larger than 1 MiB"))));
}

TEST_F(Catalogs, ReadingOneTakesAFewTimesItsSizeHoweverItIsCut) {
    std::string keys;
    // An entry takes at most 11 bytes here, so stopping 20 short of the bound cannot overshoot it.
    // The loop gets past k99999, which is looked up below.
    for (int key = 0; keys.size() < kLargestFile - 20; ++key)
        keys += 'k' + std::to_string(key) + "=\"\"\n";
    const struct {
        const char* name;
        std::string content;
        std::size_t times;
    } files[] = {
        {"Lines", "A = \"a\"" + std::string(kLargestFile - 7, '\n'), 2},
        {"Keys", keys, 6},
    };
    for (const auto& [name, content, times] : files) {
        resources.Write("catalogs/" + std::string(name) + ".msg", content);
        // Made after the content and the file, so that only the memory taken by loading counts.
        const PeakAllocation peak;
        EXPECT_TRUE(QORMsgCatalog(name).IsLoaded());
        EXPECT_LT(peak.Bytes(), times * content.size()) << name;
    }
    EXPECT_EQ(QORMsgCatalog("Keys").BuildMessage("k1", "empty").Str(), "empty");
    EXPECT_TRUE(QORMsgCatalog("Keys").HasMessage("k99999"));
    EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(Catalogs, ThoseWeShipAreFoundAndWellFormed) {
    // The fixture's resource path names an empty folder here, so these catalogs must be found
    // without its help.
    const std::string shipped = QORLibraryFolder() + "/../share/qor/catalogs";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        EXPECT_TRUE(QORMsgCatalog(entry.path().stem().string()).IsLoaded()) << entry.path();
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace qor::test
