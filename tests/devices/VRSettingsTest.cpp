/*
 * Pins down how the VR settings are cached, saved, locked and listed. The fixture resets the
 * repository before each test; the tests then write through the QORSet functions or straight into
 * the repository, and read back through the QORGet functions. ReloadAll plays the part of a
 * restart: a value that survives it must have been saved.
 */
#include <gmock/gmock.h>

#include <climits>

#include "qor/devices/QORVRSettings.h"
#include "qor/system/QORSettingRepository.h"
#include "tests/support/Tracker.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

class VRSettings : public testing::Test {
protected:
    VRSettings() { QORInitializeVirtualRepository(kVRResetToAdmin, &daemons); }

    static std::vector<QORUnicodeString> Configs() {
        // This entry has to vanish, which shows that QORGetVRConfigs replaces the list instead of
        // appending to it.
        QORListValQORUnicodeString names{"stale"};
        QORGetVRConfigs(names);
        return names.Items();
    }

    static QORUnicodeString Active() {
        // Tells a getter that leaves its argument alone from one that writes a name into it.
        QORUnicodeString name = "untouched";
        QORGetActiveVRConfig(name);
        return name;
    }

    FreshSettings settings;
    QORListValQORString daemons{"SpaceDaemon", "TabletDaemon"};
    QORSettingRepository& repository = *QORSettingRepository::GetRepository("VirtualReality");
};

TEST_F(VRSettings, TheCacheFollowsWritesRollbacksAndFetches) {
    QORSetMaxFrequency(60);
    QORSetMoveCompassWithVR(0);
    EXPECT_EQ(QORGetMaxFrequency(), 60);
    QORRollbackVirtualRepository();
    EXPECT_EQ(QORGetMaxFrequency(), 0);
    EXPECT_EQ(QORGetMoveCompassWithVR(), 1);

    const unsigned direct = 25;
    repository.WriteSetting("MaxFrequency", &direct);
    EXPECT_EQ(QORGetMaxFrequency(), 0);
    // The direct write goes past the cache, so the frequency still reads 0 before this line.
    // Reading another setting refreshes the cache, and the frequency after it is 25.
    EXPECT_EQ(QORGetVRCursorLook(), 0);
    EXPECT_EQ(QORGetMaxFrequency(), 25);

    repository.Lock("MaxFrequency");
    // The lock makes this write a no-op, so the 25 stays.
    QORSetMaxFrequency(90);
    EXPECT_EQ(QORGetMaxFrequency(), 25);
    repository.Unlock("MaxFrequency");
    QORInitializeVirtualRepository(kVRResetToAdmin, &daemons);
    EXPECT_EQ(QORGetMaxFrequency(), 0);
}

TEST_F(VRSettings, WritingTheDefaultsSwitchesTheDaemonsOffForGood) {
    QORSetAutoDaemon("TabletDaemon", 1);
    QORInitializeVirtualRepository(kVRWriteDefaults, &daemons);
    QORSettingRepository::ReloadAll();
    EXPECT_EQ(QORGetAutoDaemon("TabletDaemon"), 0);
    EXPECT_EQ(QORGetAutoDaemon("SW_Joystick"), -1);
}

TEST_F(VRSettings, OnlyAListedConfigurationBecomesActive) {
    for (const char* name : {"wall", "cave", "wall", "desk", "helmet"})
        QORAddVRConfig(name);
    QORRemoveVRConfig("cave");
    EXPECT_THAT(Configs(), ElementsAre("wall", "desk", "helmet"));
    QORSetActiveVRConfig("cave");
    EXPECT_EQ(Active(), "untouched");
    QORSetActiveVRConfig("desk");
    EXPECT_EQ(Active(), "desk");
    QORSetActiveVRConfig("");
    EXPECT_EQ(Active(), "");

    // The stored count is held within the names there are: INT_MAX is cut to 3, 2 lists two, and
    // -5 lists none.
    for (const auto& [stored, listed] : {std::pair(INT_MAX, 3u), {2, 2u}, {-5, 0u}}) {
        repository.WriteSetting("NumberOfVRConfigs", &stored);
        EXPECT_EQ(Configs().size(), listed);
    }
}

TEST_F(VRSettings, CalibrationHasDefaultsAndOutlivesARestartOnceSaved) {
    QORSet3DPickingCalibrationMode(3);
    EXPECT_EQ(QORGet3DPickingCalibrationMode(), kAutomaticCalibration);
    QORSet3DPickingCalibrationMode(kManualCalibration);
    QORSet3DPickingUpperRightScreenCorner({1, 2, 3});
    QORSaveVRCommandsRepository();
    // Set after the save, so the reload drops it and the height is 688 again.
    QORSet3DPickingScreenHeight(1);
    QORSettingRepository::ReloadAll();

    QORMathVectorf upperRight, lowerRight;
    QORGet3DPickingUpperRightScreenCorner(upperRight);
    QORGet3DPickingLowerRightScreenCorner(lowerRight);
    EXPECT_TRUE(upperRight == QORMathVectorf(1, 2, 3) && lowerRight == QORMathVectorf(1300, 430, -1170));
    EXPECT_EQ(QORGet3DPickingCalibrationMode(), kManualCalibration);
    EXPECT_EQ(QORGet3DPickingScreenHeight(), 688);
}

TEST_F(VRSettings, ATrackingEventIsCountedFromTheEnd) {
    const TestBroker broker;
    const Tracker wand("Wand", {PoseEvent("POSE"), ButtonEvent("BUTTON"), PoseEvent("POSE")});
    // The number in the text counts from 1 at the back, among the events of that name; positions
    // count from 0 at the front. POSE stands at 0 and 2, so POSE 1 is position 2, POSE 2 is 0, and
    // POSE 3 does not exist.
    const std::pair<const char*, int> cases[] = {{"  Wand  POSE 1 ", 2}, {"Wand POSE 2", 0},   {"Wand POSE 3", -1},
                                                 {"Wand POSE x", -1},    {"Glove POSE 1", -1}, {"None", -1}};
    for (const auto& [text, position] : cases) {
        QORSetHeadTrackingEvent(text);
        // Neither 0 nor 1, so the call has to write its answer in each case.
        unsigned char found = 9;
        const QORVRDeviceEvent event = QORGetHeadTrackingEvent(found);
        EXPECT_EQ(found, position >= 0) << text;
        EXPECT_EQ(event.IsEmpty() ? -1 : event.GetDeclaration().position, position) << text;
    }
}

}  // namespace
}  // namespace qor::test
