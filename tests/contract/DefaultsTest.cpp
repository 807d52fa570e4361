/*
 * Checks the default attributes and default colours: which geometry types answer with a value of
 * their own, what a save, a commit or a rollback keeps, and how an incomplete stored entry is
 * read. The values are shared by the whole process, so the fixture puts fresh settings in place
 * and simulates a restart around each of its tests. The layer test stays outside the fixture,
 * because it needs a new process for each case.
 */
#include <gmock/gmock.h>

#include <optional>

#include "qor/contract/QORDefaultAttributes.h"
#include "qor/contract/QORDefaultColors.h"
#include "qor/contract/QORMeshGraphicAttribut.h"
#include "qor/contract/QORVisPropertyType.h"
#include "qor/system/QORSettingRepository.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

// The settings are reloaded first, so that both repositories are initialised from what is stored
// and not from what the process still holds in memory.
void Restart() {
    QORSettingRepository::ReloadAll();
    QORInitializeDefaultAttributesRepository();
    QORInitializeDefaultColorsRepository();
}

/// What the getter answers, and the value that it gives.
std::pair<int, unsigned> Read(int (*get)(int, unsigned*), int geometryType) {
    // Starts at 0, so a getter that writes nothing does not give back a random value.
    unsigned value = 0;
    const int answer = get(geometryType, &value);
    return {answer, value};
}

// Gives the colour getter the same signature as the one-value getters, so that one table can hold
// them all.
int GetRed(int geometryType, unsigned* red) {
    unsigned green, blue;
    return QORGetColor(geometryType, red, &green, &blue);
}

struct Defaults : testing::Test {
    Defaults() { Restart(); }
    // Members are destroyed only after this body has run. Without the explicit reset, the restart
    // would still read the test's settings and leave its values to later tests.
    ~Defaults() override {
        settings.reset();
        Restart();
    }

    std::optional<FreshSettings> settings{std::in_place};
};

// The first number of each expected pair is the getter's answer: 1 for a type with its own value,
// 0 for one that gets a substitute. The opacity 100 set through QORVPEdge is read with answer 1
// through QORVPMesh, but with 0 through QORVPEdge. The colour set for type 6 is not kept: its red
// stays 210, not 4.
TEST_F(Defaults, EachGeometryTypeFindsItsOwnValue) {
    QORSetColor(QORVPPoint, 1, 2, 3);
    QORSetColor(6, 4, 5, 6);
    QORSetOpacity(QORVPEdge, 100);
    QORSetDashed(QORVPLine, 3);
    const struct {
        int (*get)(int, unsigned*);
        int geometryType;
        std::pair<int, unsigned> expected;
    } cases[] = {
        {GetRed, QORVPPoint, {1, 1}},         {GetRed, QORVPAsm, {1, 255}},        {GetRed, 6, {0, 210}},
        {QORGetOpacity, QORVPMesh, {1, 100}}, {QORGetOpacity, QORVPAsm, {1, 255}}, {QORGetOpacity, QORVPEdge, {0, 100}},
        {QORGetDashed, QORVPLine, {1, 3}},    {QORGetDashed, QORVPAsm, {1, 1}},    {QORGetWeight, QORVPEdge, {1, 2}},
        {QORGetWeight, QORVPMesh, {0, 2}},    {QORGetSymbol, QORVPPoint, {1, 1}},  {QORGetSymbol, QORVPLine, {0, 1}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Read(test.get, test.geometryType), test.expected) << "case " << &test - cases;
}

TEST_F(Defaults, OnlyWhatWasSavedSurvivesARestart) {
    const unsigned mesh[] = {1, 2, 3, 4};
    QORSetColor(QORVPEdge, 7, 8, 9);
    QORSetDefaultCreationRS(-3, 1);
    QORSetMeshValues(mesh);
    QORSaveDefaultAttributesRepository();
    QORSaveDefaultColorsRepository();
    QORSetWeight(QORVPEdge, 9);
    // This comes after the save, as does the weight 9, so both are gone after the restart. Until
    // then the 5 reads back as 1.
    QORSetDefaultVPActivation(5);
    EXPECT_EQ(QORGetDefaultVPActivation(), 1);

    Restart();
    int style = 0;
    unsigned automatic = 0;
    QORGetDefaultCreationRS(style, automatic);
    EXPECT_EQ(std::pair(style, automatic), std::pair(-3, 1u));
    EXPECT_EQ(Read(GetRed, QORVPEdge).second, 7u);
    // The opacity is the last of the four mesh values, hence 4.
    EXPECT_EQ(QORMeshGraphicAttribut().GetOpacity(), 4);
    EXPECT_EQ(Read(QORGetWeight, QORVPEdge).second, 2u);
    EXPECT_EQ(QORGetDefaultVPActivation(), 0);
}

TEST_F(Defaults, ARollbackTakesBackWhatWasNotCommitted) {
    const unsigned mesh[] = {1, 2, 3, 4};
    QORSetColor(QORVPEdge, 7, 8, 9);
    QORCommitDefaultAttributesRepository();
    QORSetColor(QORVPEdge, 1, 1, 1);
    QORSetMeshValues(mesh);
    QORRollbackDefaultAttributesRepository();
    // Both rollbacks have to come before the next colour is set. Otherwise the uncommitted red 1
    // of the edges would be written along with it, and the restart would find 1 instead of 7.
    QORRollbackDefaultColorsRepository();
    EXPECT_EQ(QORMeshGraphicAttribut().GetOpacity(), 255);

    QORSetColor(QORVPLine, 5, 5, 5);  // writes all colours
    QORSaveDefaultAttributesRepository();
    Restart();
    EXPECT_EQ(Read(GetRed, QORVPEdge).second, 7u);
}

TEST_F(Defaults, AKeyWithTooFewValuesGetsTheFactoryOnes) {
    // Three values stand where five are read. The entry is dropped as a whole: the result is 255
    // 255 255 1 2, not a mix that begins with 1 2 3.
    settings->user.Write("DefaultColorsRepository.settings", "\"Edge\" = integer 1 2 3\n");
    Restart();
    unsigned edge[5];
    QORGetEdgeValues(edge);
    EXPECT_THAT(edge, ElementsAre(255, 255, 255, 1, 2));
}

TEST(StandardLayer, IsUsedOnlyWhenTheEnvironmentAsks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the variable is read once, so each case takes a new process
    // The cast gives both elements the same type, without which the list's element type could not
    // be deduced.
    for (const char* variable : {"1", static_cast<const char*>(nullptr)}) {
        const ScopedEnv environment("QORVizLayerAction", variable);
        const auto exitWithLayer = [] {
            QORSetLayer(7);
            // The exit code carries the result out of the child process: 1 if the layer was taken
            // over, 0 if not.
            std::exit(QORGetLayer() == 7);
        };
        EXPECT_EXIT(exitWithLayer(), testing::ExitedWithCode(variable != nullptr), "");
    }
}

}  // namespace
}  // namespace qor::test
