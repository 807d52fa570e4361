/*
 * These tests load small configuration files of a virtual-reality room and read them back through
 * QORIVrcInfo. ScopedVRConfiguration keeps a file loaded for its scope, and instances fetched
 * meanwhile show that one shared configuration. A bad line must make the whole file fail, and what
 * was loaded before it is given up too.
 */
#include <gmock/gmock.h>

#include "qor/maths/QORMathTransformation.h"
#include "tests/support/Capture.h"
#include "tests/support/Tracker.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(Configuration, EveryInstanceShowsTheLoadedFileUntilNobodyNamesOne) {
    EXPECT_FALSE(QORIVrcInfo::Instantiate());
    {
        const ScopedVRConfiguration room(
            "# The wall\r\n"
            "screen 0 1 2  3 4 5  6 7 8.5e1  # millimetres\r\n"
            "\n"
            "daemon \"SpaceDaemon on the left\"\n"
            "daemon SW_Joystick\n"
            "hand Wand POSITION_EVENT\n"
            "head Wand POSITION_EVENT 2\n"
            "head-frame 0 1 0  -1 0 0  0 0 1  10 20 30");
        const auto info = QORIVrcInfo::InstantiateIfActive();
        ASSERT_TRUE(info);

        QORUnicodeString text;
        // What the file leaves out is reported as E_FAIL, here as for the camera window and the
        // button event.
        EXPECT_EQ(info->GetFileWithoutDisplay(text), E_FAIL);
        info->GetDisplayType(text);
        EXPECT_EQ(text, "SCREEN");
        double corners[9]{}, edges[4]{};
        info->GetScreenCorners(corners);
        // 8.5e1 is read as 85, and the comment after it is no part of the value.
        EXPECT_THAT(corners, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 85));
        EXPECT_EQ(info->GetCameraWindow(edges), E_FAIL);
        EXPECT_EQ(info->CheckFeature(QORIVrcInfo::kAdjustableStereo), S_OK);

        QORListValQORUnicodeString daemons;
        info->GetDaemons(daemons);
        EXPECT_THAT(daemons.Items(), ElementsAre("SpaceDaemon on the left", "SW_Joystick"));
        QORVREventEntry entry;
        EXPECT_EQ(info->GetButtonEvent(entry), E_FAIL);
        info->GetHeadEvent(entry);
        EXPECT_THAT(entry, FieldsAre("Wand", "POSITION_EVENT", 2));
        info->GetHandEvent(entry);
        // The hand line gives no number, so the index is 1; the head line gives 2.
        EXPECT_EQ(entry.index, 1);

        QORMathTransformation frame;
        info->GetHeadTransformation(frame);
        // The first three numbers are where the x axis goes, not a row of the matrix: (1, 0, 0)
        // turns into (0, 1, 0), and the shift makes it (10, 21, 30). Read as rows, they would give
        // (10, 19, 30).
        EXPECT_TRUE(frame * QORMathPoint(1, 0, 0) == QORMathPoint(10, 21, 30));
        info->GetHandTransformation(frame);
        EXPECT_TRUE(frame.IsIdentity());
    }
    EXPECT_FALSE(QORIVrcInfo::Instantiate());
    // Makes an instance exist without any file, and such an instance is not active.
    const QORVrcInfoPresence presence;
    EXPECT_FALSE(QORIVrcInfo::Instantiate()->IsActive(0));
}

TEST(Configuration, ABadLineIsReportedAndNothingOfTheFileIsUsed) {
    const TempFolder folder;
    for (const std::string line :
         {"wall 1", "screen 1 2 3", "camera 1 2 3 nan", "camera 1 2 3 4mm", "hand Wand", "head Wand POSITION_EVENT 0",
          "daemon \"open", "hand-frame 0 0 0 0 1 0 0 0 1 0 0 0"}) {
        // A sound configuration is active first, so the check at the end shows that the failed
        // load has dropped it.
        const ScopedVRConfiguration sound("camera -4 4 3 -3");
        const ErrorCapture errors;
        EXPECT_EQ(QORIVrcInfo::Instantiate()->Load(folder.Write("bad.vr", "daemon A\n" + line)), E_FAIL) << line;
        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("bad.vr cannot be used: line 2")));
        EXPECT_FALSE(QORIVrcInfo::InstantiateIfActive());
    }
}

}  // namespace
}  // namespace qor::test
