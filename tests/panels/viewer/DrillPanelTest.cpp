/*
 * Tests the auxiliary panel that shows, on its own, the part a drill through stacked objects has
 * reached. Most tests use a fixture that starts a drill in the main viewer; one feeds pick paths
 * to a panel directly. Parent counts show whether the panel is holding on to a shape or has let it
 * go.
 */
#include "qor/maths/QORMathConstants.h"
#include "qor/panels/QORDrillPanel.h"
#include "qor/scene/QOR2DArcCircleGP.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "tests/support/Shapes.h"
#include "tests/support/library/Stack.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

struct DrillPanel : Stack<QORNavigation3DViewer> {
    DrillPanel() {
        // The setting has to be on before the key starts the drill, as the panel comes with it.
        QORSetAuxiliaryDrillViewer(1);
        user.Key(QORKeyUp);
    }

    // Gives null when there is no such window, which the tests use to see that the panel is gone.
    static QORDrillPanel* Panel() { return static_cast<QORDrillPanel*>(QORDlgWindow::FindWindow("auxiliaryViewer")); }
    // Projects the model point to a pixel through the panel's own viewpoint and picks a single
    // pixel there, so an empty result means nothing is drawn at that point.
    static bool Shows(const QORMathPointf& point) {
        const QORViewer& own = *Panel()->GetViewer();
        QORPickPathList picked;
        const Pixel at = own.GetVizViewer()->ComputePixelFromModel(own.GetMainViewpoint(), point);
        own.GetVizViewer()->Pick(QORPickAll, at.x, at.y, 1, 1, picked);
        return !picked.IsEmpty();
    }
    // One parent means the shape hangs in the model alone; a second one appears while the panel
    // shows it.
    static int ParentsOfShape(const ModelNode& part) { return (*part.Rep()->GetChildren())[0]->GetNbParents(); }
};

TEST_F(DrillPanel, ShowsEachPartAloneAndTakesKeysForTheDrill) {
    ASSERT_TRUE(Panel());
    EXPECT_TRUE(Shows({3.5f, -3.5f, 0}));
    User inPanel(Panel()->GetViewer()->GetSupport());
    inPanel.Key(QORKeyUp);
    EXPECT_FALSE(Shows({-1.5f, 0, 0}));
    EXPECT_TRUE(Shows({2.5f, 2.5f, 0}));
    const Picture picture(Panel()->GetViewer()->GetSupport());
    EXPECT_EQ(picture.CountShadesOf(kRed), 0);
    EXPECT_EQ(ParentsOfShape(front), 1);
    EXPECT_EQ(ParentsOfShape(middle), 2);

    user.Leave();
    inPanel.Click({20, 20});
    // Sent to the main viewer, this goes from the middle part to the back and then to the
    // background entry, where the panel is empty. Down in the panel returns to the back part, and
    // Enter activates it and ends the drill.
    Keys({QORKeyUp, QORKeyUp});
    EXPECT_FALSE(Shows({0, 0, 0})) << "the background entry";
    inPanel.Key(QORKeyDown);
    inPanel.Key(QORKeyEnter);
    EXPECT_EQ(activated.back(), "root/stack/back");
    EXPECT_FALSE(Panel());
    EXPECT_EQ(ParentsOfShape(back), 1);
}

TEST(DrillPanelOnItsOwn, ShowsAFlatRepWithWhatItInheritsAndNeverDestroysIt) {
    Desk desk;
    const QOROwnedRep<QOR2DBagRep> bag(new QOR2DBagRep);
    auto* disc = new QOR2DCustomRep(new QOR2DArcCircleGP({0, 0}, 10, 0, QOR2PI, true), Coloured(kGreen));
    bag->AddChild(disc);
    bag->SetColorRGBA(255, 0, 0);
    // The bag's red overrides the disc's own green, so red in the panel shows that it applies what
    // the path passes down and not just the last object.
    bag->SetInheritanceMode(QORInheritance::Color);
    QORPickPath path, empty;
    for (QORRep* rep : std::initializer_list<QORRep*>{bag.get(), disc})
        path.AddRep(rep);

    QORDrillPanel& panel = *desk.document->Add<QORDrillPanel>(&desk.viewer, "Drill");
    QORSupport& window = panel.GetViewer()->GetSupport();
    panel.UpdateDrillView(&path);
    EXPECT_GT(Picture(window).Count(kRed), 0);
    panel.UpdateDrillView(&empty);
    EXPECT_EQ(Picture(window).Count(kRed), 0);
    panel.CleanPanel();
    panel.UpdateDrillView(&path);
    // The bag is still the disc's one parent, after cleaning and showing it again.
    EXPECT_EQ(disc->GetNbParents(), 1);
}

TEST_F(DrillPanel, EndsWithTheDrillAndTheDrillWithIt) {
    const std::function<void()> endings[] = {
        [&] { Panel()->UserClose(); },
        [&] { Panel()->DestroyNow(); },
        [&] { front.Touch(); },
        [&] { QORSetAuxiliaryDrillViewer(0), user.Key(QORKeyUp), QORSetAuxiliaryDrillViewer(1); },
    };
    for (const auto& end : endings) {
        user.Key(QORKeyLeft);
        EXPECT_EQ(pointed, "root/stack");
        end();
        Settle();
        EXPECT_EQ(Position(), "closed");
        EXPECT_FALSE(Panel());
        // Moves away and back so that the viewer picks afresh, which shows that ordinary pointing
        // works again. The key after it starts the drill that the next round, or the final check,
        // needs.
        user.Hover({202, 150});
        user.Hover(kMiddle);
        EXPECT_EQ(pointed, "root/stack/front");
        user.Key(QORKeyUp);
    }
    ASSERT_TRUE(Panel());
    viewer.DestroyNow();
    Settle();
    EXPECT_FALSE(Panel());
}

}  // namespace
}  // namespace qor::test
