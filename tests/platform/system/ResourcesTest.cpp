#include <gmock/gmock.h>

#include "qor/os/QORLibraries.h"
#include "qor/system/QOREnvironment.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/system/QORPaths.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using testing::HasSubstr;

TEST(Environment, AnEmptyVariableIsDefinedButSwitchesNothingOn) {
    for (const auto& [value, on] : {std::pair{"", 0}, {"0", 0}, {"1", 1}}) {
        const ScopedEnv stage("QOR_DEVELOPMENT_STAGE", value);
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
    folder.Write("a/icon.bmp/only a folder", "");
    const std::string wanted = folder.Write("b/icon.bmp", "");
    folder.Write("c/icon.bmp", "");
    EXPECT_EQ(QORFindPath("icon.bmp", folder / "a" + "::" + folder / "b" + ';' + folder / "c"), wanted);
    EXPECT_EQ(QORFindPath(std::filesystem::relative(wanted).string(), ":"), "");
    EXPECT_EQ(QORGetRealPath(folder / "a/../b/icon.bmp"), wanted);
    EXPECT_EQ(QORGetRealPath(folder / "missing"), "");
}

TEST(Paths, SplitAtEitherKindOfSeparator) {
    for (const auto& [folder, file] : {std::pair{"/a/b/", "c.cfg"}, {"D:\\logs\\", "x"}, {"", "abc"}, {"a/", ""}}) {
        const QORPathParts parts = QORSplitPath(std::string(folder) + file);
        EXPECT_EQ(parts.folder, folder);
        EXPECT_EQ(parts.file, file);
    }
}

class Catalogs : public testing::Test {
protected:
    const TempFolder resources;
    const ScopedEnv path{"QOR_RESOURCE_PATH", resources.Path().c_str()};
    const ErrorCapture errors;
};

TEST_F(Catalogs, GiveTextsWithTheirParametersOrTheFallback) {
    resources.Write("catalogs/Panel.msg",
                    "\xEF\xBB\xBF# Texts\r\n"
                    "Ok.Title=\"Très \\\"bien\\\" # 1\"  # remark\r\n"
                    "Count = \"{2} of {1}\\n\"\n"
                    "        \"{3} {x}\"\n"
                    "Empty = \"\"");
    const QORMsgCatalog catalog("Panel");
    EXPECT_EQ(catalog.BuildMessage("Ok.Title", "OK").Str(), "Très \"bien\" # 1");
    EXPECT_EQ(catalog.BuildMessage("Count", "", {"{2}", "5"}).Str(), "5 of {2}\n{3} {x}");
    EXPECT_EQ(catalog.BuildMessage("Empty", "Rename").Str(), "Rename");
    EXPECT_EQ(catalog.BuildMessage("Missing").Str(), "");
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

TEST_F(Catalogs, AFaultyLineIsReportedOnceAndCostsOnlyItsOwnMessage) {
    resources.Write("catalogs/Panel.msg", "A = \"a\"\nB = \"open\n  \"orphan\"\nC = \"c\"\n");
    QORMsgCatalog catalog("Panel");
    ASSERT_TRUE(catalog.Load("Panel"));
    EXPECT_EQ(catalog.BuildMessage("A").Str() + catalog.BuildMessage("B").Str() + catalog.BuildMessage("C").Str(),
              "ac");
    EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("Panel.msg:2"), HasSubstr("Panel.msg:3")));

    EXPECT_FALSE(catalog.Load("../catalogs/Panel"));
    EXPECT_EQ(catalog.BuildMessage("A", "fallback").Str(), "fallback");
}

TEST_F(Catalogs, ThoseWeShipAreFoundAndWellFormed) {
    const std::string shipped = QORLibraryFolder() + "/../share/qor/catalogs";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        EXPECT_TRUE(QORMsgCatalog(entry.path().stem().string()).IsLoaded()) << entry.path();
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace qor::test
