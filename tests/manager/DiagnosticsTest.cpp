/*
 * Compares the manager's traces, table drawings, queue dumps and crash report with expected texts.
 * The first group of tests runs in this process on the usual scene. The second needs environment
 * variables that are read when the library is loaded, so each of its tests sets them first and
 * then runs its statement in a fresh child process, judged by exit code and error output. Many
 * expected texts are matched to the letter, so rewording a message in the library breaks them.
 */
#include <cstdlib>
#include <iostream>

#include "qor/contract/QORModifications.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/manager/QORFifoViewpoints.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QORAbendInfo.h"
#include "qor/system/QORChangeManager.h"
#include "tests/manager/ManagerFixture.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using testing::HasSubstr;
using Diagnostics = ManagerFixture;

class DeadModel : public QORBaseUnknown {
public:
    // Reports itself as dead while it is still a valid C++ object, so the failure can be provoked
    // without touching freed memory.
    int IsNull() const override { return 1; }
};

HRESULT UnreferenceDeadModel() {
    DeadModel dead;
    QORModelIdentificator identificator(&dead);
    return QORVisManager::GetVisManager()->UnreferenceRep(identificator);
}

std::string TextsOf(const QORRep& rep) {
    std::string texts;
    // The loop stops at the first element that is no text; a text placed behind another kind of
    // element is not collected.
    for (int index = 0; const auto* text = dynamic_cast<QOR2DAnnotationTextGP*>(rep.GetGeomElement(index)); ++index)
        texts += text->GetText() + "\n";
    // A rep may have no child list. Both branches yield a temporary list, which lives as long as
    // the loop.
    for (const QORRep* child : rep.GetChildren() ? *rep.GetChildren() : list<QORRep>())
        texts += TextsOf(*child);
    return texts;
}

TEST_F(Diagnostics, TraceFollowsAnAttachmentAndSaysWhatIsDropped) {
    const TraceCapture trace("VisuEvents");
    View other;
    view.Attach(root);
    other.Attach(root);
    root.Send(QORBeginTransactionOn(&nut));
    root.Send(QOREndTransactionOn(&nut));
    Manager().DisconnectFrom(other.Camera());
    bolt.Touch();
    Manager().DetachFrom(view.Camera());
    // Each text is looked for by itself, so the order of the messages is not checked.
    for (const char* text : {"1 interface(s) : /QORI3DGeoVisu\n", "SUCCEEDED : attachement cellule", "Evt doublon",
                             "Commit de l'evenement visu QORModifyGeometry", "EventModify de StyledNode",
                             "cellule DECONNECTEE", "SUCCEEDED : detachement cellule"})
        EXPECT_THAT(trace.Text(), HasSubstr(text));
}

TEST_F(Diagnostics, TableDrawingFollowsTheTable) {
    QOR2DViewpoint board;
    Letter().BuildTableRep(&board, 0, 0);
    EXPECT_EQ(TextsOf(*board.GetBag()), "");
    view.Attach(nut);
    Manager().AttachTo(PathOf({&root, &arm}).Get(), view.Camera(), Visu3D());
    // Two cells in one viewpoint: the manager's table counts 2, the viewpoint table 1. The board
    // was drawn while the table was empty, and the test does not ask for it again.
    EXPECT_THAT(TextsOf(*board.GetBag()),
                testing::AllOf(HasSubstr("VISU MANAGER, taille = 2"), HasSubstr(" StyledNode--StyledNode--\n"),
                               HasSubstr("VIEWPOINT TABLE, taille = 1"), HasSubstr("[1] = Callback(")));
    // A new drawing has to replace the one before, not pile up on it.
    EXPECT_EQ(board.GetRepList().Size(), 1);
}

TEST_F(Diagnostics, DumpsListTheTableAndWhatWaitsInTheQueues) {
    view.Attach(root);
    QORFifoViewpoints viewpoints;
    viewpoints += view.Camera();
    QORFifoVisuEvents events;
    QORModifyGeometry first(&nut), second(&bolt);
    events.Add(&first, 7);
    events.Add(&second, 8);
    events.Add(&first, 9);
    QORModelNotification* clone = nullptr;
    int callback = 0;
    events.GetLast(clone, callback);

    testing::internal::CaptureStderr();
    Letter().GetTable().Trace();
    viewpoints.Trace();
    events.Trace();
    // The dump starts with the newest event: callback 9 is entry 0 and callback 8 is entry 1.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::ContainsRegex("_TableSize = 1\n.*StyledNode--\n.*DISPATCHERS TABLE, taille = 1\n"
                                       ".*VIEWPOINTS FIFO\n.*\n0. evenement recu.* callback 0 = 9\n"
                                       "\n1. evenement recu.* callback 0 = 8\n"));
}

TEST_F(Diagnostics, CrashTextNamesTheLastEventAfterItsObjectHasGone) {
    view.Attach(root);
    // The node dies at the end of this statement, so its class name has to be noted while it still
    // lives.
    root.Send(QORModifyGeometry(QORMake<ModelNode>().Get()));
    EXPECT_EQ(UnreferenceDeadModel(), E_FAIL);
    EXPECT_THAT(QORAbendInfo::Report(),
                HasSubstr(" + Processing of Visu event QORModifyGeometry for object ModelNode\n\n"
                          "*** Unref KO KO - model QORBaseUnknown is dead before its graphical representation"));
}

/// These run the test program again, so that the library is loaded under their variables.
class AtLoad : public testing::Test {
protected:
    AtLoad() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    ScopedEnv developmentStage{"QOR_DEVELOPMENT_STAGE", "1"};
};

TEST_F(AtLoad, DeadModelEndsARunOfTheTestTool) {
    const ScopedEnv out("KMV_RQT_OUT", "x");
    const ScopedEnv temporary("KMV_RQT_TMP", "x");
    // The same call returns E_FAIL in the test above; under these variables it ends the process
    // with code 51.
    EXPECT_EXIT(UnreferenceDeadModel(), testing::ExitedWithCode(51), "");
}

TEST_F(AtLoad, SwitchesAndLogNameAreRead) {
    const ScopedEnv log("QORErrorLog", "/logs/x");
    const ScopedEnv cache("QORVisTrapSelectionHLOptim", "");
    const ScopedEnv step("QORVisShowOptimStep3", "0");
    // The pattern is matched against the error output. The directory comes from the log variable
    // without its last part, and the digits 0, 1 and 1 follow the order of printing; the step
    // switch prints 1 although its variable holds 0.
    EXPECT_EXIT(
        {
            std::cerr << QORVisLogFile << ' ' << QORVisTrapSelectionHLOptim << _QORVisShowOptimStep3 << QORVisCode51;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "/logs/VisuAbendInfo_[0-9]{4}_[0-9]{4}.txt 011");
}

class Printer : public QORChangeManager {
public:
    Printer() : QORChangeManager("QORSimpleChangeManager") {}

    bool Register(std::string_view, const void*) override { return true; }
    void Unregister(std::string_view, const void*) override {}
    void Commit(const QORChangeRecord& record) override {
        // Fields that hold no text are skipped, and so are records of another kind than
        // VisuEvents.
        for (const auto& [key, value] : record.Fields())
            if (const auto* text = std::get_if<std::string>(&value); text && record.Kind() == "VisuEvents")
                std::cerr << key << '=' << *text << ';';
    }
};

TEST_F(AtLoad, ChangeManagerGetsRecordsAndUnloadDetachesWhatIsLeft) {
    const ScopedEnv enabled("QORVisChangeManager", "1");
    const auto run = [] {
        const Printer printer;
        const TraceCapture trace("VisuEvents");
        // The model and the viewpoint are never deleted, so the cell is still attached when
        // std::exit ends the process.
        static auto* const model = new Model;
        static auto* const viewpoint = new QOR3DViewpoint;
        ModelNode& part = model->Part("part", kRed);
        QORVisManager::GetVisManager()->AttachTo(PathOf({&part}).Get(), viewpoint, Visu3D());
        part.Touch();
    };
    EXPECT_EXIT((run(), std::exit(0)), testing::ExitedWithCode(0),
                "method=AttachTo;.*rc=S_OK;method=SomethingHappens;.*info=committing event;");
}

}  // namespace
}  // namespace qor::test
