#include <gmock/gmock.h>

#include <filesystem>

#include "qor/commands/QORRecord.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/system/QORMarshal.h"
#include "tests/support/Environment.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

struct Sitting : Desk<> {
    Sitting() {
        viewer.GetVizViewer()->SetLocalTransformation(1);
        Attach(
            model.Group("root", {&model.Part("left", kRed, {-4, 0, 0}, 3), &model.Part("right", kBlue, {4, 0, 0}, 3)}));
        command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(),
                                         [this](QORCommand* sender, QORNotification* sent) {
                                             clicked.push_back(NameOf(Ask<QORPathElement>(sender, sent).Get()));
                                         });
    }

    std::vector<std::string> clicked;
};

TEST(Record, AReplayInAFreshViewerGivesTheSameSelectionAndCamera) {
    const TempFolder folder;
    QORRecord record;
    QOR4x4Matrix camera;
    {
        Sitting live;
        ASSERT_TRUE(record.StartCapture(folder / "input"));
        live.user.Click(live.PixelOf({-4, 0, 0}));
        live.user.Drag({100, 20}, {130, 35}, QORRightButton);
        live.user.Key(QORKeyLeft, QORControlModifier);
        live.viewer.GetSupport().HandleSpaceEvent(QOR4x4Matrix::Translation({3, 0, 0}), 0, 0, 1);
        live.user.Click(live.PixelOf({4, 0, 0}));
        record.Stop();
        camera = live.viewer.GetMain3DViewpoint().GetMatrix();
    }
    Sitting fresh;
    EXPECT_NE(fresh.viewer.GetMain3DViewpoint().GetMatrix(), camera);
    ASSERT_TRUE(record.StartReplay(folder / "input"));
    fresh.user.Click(fresh.PixelOf({4, 0, 0}));
    EXPECT_TRUE(fresh.clicked.empty()) << "live input reaches no device during a replay";
    EXPECT_TRUE(record.ReplayAll()) << record.GetError();
    EXPECT_THAT(fresh.clicked, testing::ElementsAre("root/left", "root/right"));
    EXPECT_EQ(fresh.viewer.GetMain3DViewpoint().GetMatrix(), camera);
}

TEST(Record, ARecordThatIsCutShortChangesNothing) {
    Sitting sitting;
    QORViewer& viewer = sitting.viewer;
    QORPressEvent press;
    press.SetDevice(&viewer.GetMouseDevice());
    press.SetButton(QORLeftButton);
    QORMarshal whole;
    viewer.SaveState(&press, whole);
    viewer.Resize(300, 200);
    sitting.user.Hover(sitting.PixelOf({-4, 0, 0}));

    for (std::size_t size = 1; size < whole.Bytes().size(); ++size) {
        QORMarshal cut(whole.Bytes().substr(0, size));
        EXPECT_EQ(viewer.RestoreState(&press, cut), QORCommand::RecordNotRestored);
    }
    EXPECT_TRUE(sitting.clicked.empty());
    EXPECT_EQ(viewer.GetSupport().GetWidth(), 300);

    EXPECT_EQ(viewer.RestoreState(&press, whole), QORCommand::RecordDone);
    EXPECT_EQ(viewer.GetSupport().GetWidth(), Sitting::kWidth);
    QORWheelEvent wheel;
    EXPECT_EQ(viewer.SaveState(&wheel, whole), QORCommand::RecordNotSaved);
    QORMarshal empty;
    EXPECT_EQ(viewer.RestoreState(&wheel, empty), QORCommand::RecordNotRestored);
    EXPECT_EQ(viewer.RestoreState(&press, empty), QORCommand::RecordDone) << "a press that had no device";
}

TEST(Record, TheLevelSaysWhetherAReplayMovesThePointer) {
    const TempFolder folder;
    for (const int level : {4, 5}) {
        QORRecord record;
        record.SetSoftwareRecordLevel("ZRFRecordLevel", level);
        {
            Sitting live;
            ASSERT_TRUE(record.StartCapture(folder / "input"));
            live.user.Click({60, 50});
            record.Stop();
        }
        Sitting fresh;
        fresh.viewer.Resize(300, 200);
        ASSERT_TRUE(record.StartReplay(folder / "input"));
        EXPECT_TRUE(record.ReplayAll()) << record.GetError();
        EXPECT_THAT(fresh.clicked, testing::ElementsAre("root/left"));
        EXPECT_EQ(fresh.viewer.GetSupport().GetPointerX() == 60, level == 5);
    }
}

}  // namespace
}  // namespace qor::test
