/*
 * Checks the VRML settings both through the free get and set functions and through the editor
 * object, which are expected to work on the same values. The fixture gives each of its tests empty
 * setting folders, reloads them to play a new process, and counts the editor's update events in
 * `updates`. The viewpoint test compares computed views with directions written out by hand, and
 * the camera test turns an axis and angle back into a matrix to see where the camera ends up.
 */
#include <gtest/gtest.h>

#include "qor/contract/QORIVisVrmlSettingAtt.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/reps/QORVisVrmlSettingCtrl.h"
#include "qor/reps/QORVrmlSettings.h"
#include "qor/reps/QORVrmlViews.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/system/QORSettingInfo.h"
#include "tests/support/Environment.h"
#include "tests/support/Near.h"

namespace {

using qor::test::Near;

class VrmlSettings : public testing::Test {
protected:
    VrmlSettings() {
        Restart();
        // Subscribed after the reload, so an event sent by the reload is not counted.
        listener.AddCallback(editor->GetImpl(), "QORVisVrmlSettingCtrlUpdatedEvt", [this] { ++updates; });
    }
    // Runs while `settings` is still alive, so the defaults return before the variables and
    // folders do.
    ~VrmlSettings() override { QORInitializeVrmlRepository(QORVrmlDefaultValues); }

    static void Restart() {
        QORSettingRepository::ReloadAll();
        QORVisVrmlSettingCtrl::Instance().Reload();
    }

    // Declared first: the folders are in place before the editor is created, and outlive it.
    qor::test::FreshSettings settings;
    QORRef<QORIVisVrmlSettingAtt> editor = QORInstantiate<QORIVisVrmlSettingAtt>("QORVisVrmlSettingCtrl");
    QOREventSubscriber listener;
    int updates = 0;
};

TEST_F(VrmlSettings, ARollbackReturnsToTheLastCommitAndOnlyASaveOutlastsTheProcess) {
    QORSetVrmlBackgroundColor(1, 2, 3);
    // 256 does not fit a colour byte. The checks after the restart expect the whole call to be
    // refused: red stays 1 and blue stays 3 rather than 0.
    QORSetVrmlBackgroundColor(256, 0, 0);
    QORSetVrmlSaveTexture(256);
    QORSaveVrmlRepository();
    // Set after the save but before the commit, so 1.25 must survive the rollback and be back at
    // 0.5 after the restart.
    editor->SetImportCreaseAngle(1.25f);
    QORCommitVrmlRepository();
    QORSetVrmlExportVersion(1);

    QORRollbackVrmlRepository();
    // The sets, the save, the commit and the rollback together send a single event.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(QORGetVrmlExportVersion(), 2);
    EXPECT_EQ(QORGetVrmlImportCreaseAngle(), 1.25f);

    Restart();
    unsigned red = 0, blue = 0;
    QORGetVrmlBackgroundColor(&red, nullptr, &blue);
    EXPECT_EQ(std::pair(red, blue), std::pair(1u, 3u));
    EXPECT_EQ(QORGetVrmlSaveTexture(), 1);
    EXPECT_EQ(QORGetVrmlImportCreaseAngle(), 0.5f);
}

TEST_F(VrmlSettings, InitialisingGivesTheDefaultsQuietlyOrTheAdministratorsValuesAloud) {
    settings.admin.Write("VrmlFormat.settings", "\"ImportUnit\" = integer 1\n");
    Restart();
    QORSetVrmlSaveEdges(0);
    QORInitializeVrmlRepository(QORVrmlDefaultValues);
    // The defaults win over the administrator's 1 for the import unit, and no event is sent.
    EXPECT_EQ(std::tuple(QORGetVrmlSaveEdges(), QORGetVrmlImportUnit(), updates), std::tuple(1, 2, 0));
    QORInitializeVrmlRepository(QORVrmlAdminValues);
    EXPECT_EQ(std::tuple(QORGetVrmlImportUnit(), updates), std::tuple(1, 1));
}

TEST_F(VrmlSettings, TheTextureFormatCanBeLockedThroughItsInformation) {
    QORSettingInfo info;
    ASSERT_EQ(editor->GetExportTextureFormatInfo(&info), S_OK);
    EXPECT_EQ(info.name, "ExportTextureFormat");
    info.SetLock(true);
    EXPECT_EQ(info.locked, QORSettingInfo::Locked::ByUser);
    // The lock works on the setting itself: the editor's call fails and the value stays 0, until
    // the same call succeeds after unlocking.
    EXPECT_EQ(editor->SetExportTextureFormat(3), E_FAIL);
    EXPECT_EQ(QORGetVrmlSaveTextureFormat(), 0);
    info.SetLock(false);
    EXPECT_EQ(editor->SetExportTextureFormat(3), S_OK);
}

TEST_F(VrmlSettings, NamedViewsFollowTheAxesAndRefuseAnUnknownDirection) {
    QORMathDirectionf views[QORVrmlViewCount][2];
    ASSERT_TRUE(QORVrmlComputeViewpoints(views));
    const QORMathVectorf x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const QORMathVectorf expected[][2] = {{{-1, -1, -1}, z}, {-x, z}, {x, z}, {y, z}, {-y, z}, {-z, -x}, {z, x}};
    for (int view = 0; view < QORVrmlViewCount; ++view)
        EXPECT_TRUE(views[view][0] == expected[view][0] && views[view][1] == expected[view][1]) << view;

    QORSettingRepository& named = *QORSettingRepository::GetRepository("NamedViews");
    const double backwards = -2;
    // Replaces one component of the X axis by -2. The axis is expected to be normalised to -x and
    // z to flip with it, as -x cross y is -z, so view 1 goes from (-x, z) to (x, -z).
    named.WriteSetting("X_FirstAxis", &backwards);
    ASSERT_TRUE(QORVrmlComputeViewpoints(views));
    const int unknown = 6;
    named.WriteSetting("FrontView_Up", &unknown);
    EXPECT_FALSE(QORVrmlComputeViewpoints(views));
    EXPECT_TRUE(views[1][0] == x && views[1][1] == -z);
}

TEST(VrmlCamera, TheOrientationTakesTheDefaultCameraToAnyOther) {
    const QORMathVectorf directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
                                         {0, 0, 1}, {0, 0, -1}, {3, -2, 1}};
    for (const QORMathVectorf& sight : directions) {
        for (const QORMathVectorf& up : directions) {
            // A sight parallel to the up direction, such as x with -x, leaves the sideways
            // direction undefined.
            if (Cross(sight, up).IsZero())
                continue;
            float turn[4];
            QORVrmlConvertCameraModel(sight, up, turn);
            const auto matrix = QOR4x4Matrix::Rotation(turn[3], QORMathVectorf(turn));
            // The default camera looks along -z with x to its right. Column 2 is where z goes, so
            // its negative is the sight; column 0 is where x goes. Sight -z with up y gives -z
            // cross y = x, which is no turn at all.
            EXPECT_TRUE(Near(-matrix.GetColumn(2), sight.Normalized()));
            EXPECT_TRUE(Near(matrix.GetColumn(0), Cross(sight, up).Normalized()));
        }
    }
}

}  // namespace
