/*
 * Provides the scene shared by the selection and path tests: a small model, a stage to draw it on,
 * a highlight set and a preselection set. Nothing is attached until Show is called, once for each
 * viewpoint. The helpers then turn picks, sets and viewpoint bags into path names that a test can
 * compare.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORPSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/reps/QORPathElementRep.h"
#include "tests/support/Environment.h"
#include "tests/support/Stage.h"
#include "tests/support/library/Model.h"

namespace qor::test {

using Names = std::vector<std::string>;

/// The paths of a set or a list.
template <class Paths>
Names NamesOf(const Paths& paths) {
    Names names;
    for (const QORBaseUnknown* path : paths)
        names.push_back(NameOf(QORKindCast<QORPathElement>(path)));
    return names;
}

/// One blue bolt that shows twice, as root/left/bolt and root/right/bolt, with a nut between the two.
class SelectionScene : public testing::Test {
protected:
    static constexpr QORMathPointf kLeft{-4, 0, 0};
    static constexpr QORMathPointf kRight{4, 0, 0};

    // Empties the sets while the model and the stage still exist; members are destroyed only after
    // this body has run.
    ~SelectionScene() override {
        highlight.Empty();
        preselection.Empty();
    }

    /// Attaches the model and both sets.
    void Show(QORViewpoint& viewpoint) {
        // Show returns void because ASSERT_EQ leaves the function on failure, and the sets are
        // then not attached.
        ASSERT_EQ(manager.AttachTo(PathOf({&root}).Get(), &viewpoint, viewpoint.Is3D() ? Visu3D() : Visu2D()), S_OK);
        ASSERT_EQ(manager.AttachHSOTo(&highlight, &viewpoint), S_OK);
        ASSERT_EQ(manager.AttachPSOTo(&preselection, &viewpoint), S_OK);
    }

    // Each call makes a new path object with the same contents.
    QORRef<QORPathElement> LeftBolt() { return PathOf({&root, &left, &bolt}); }
    QORRef<QORPathElement> RightBolt() { return PathOf({&root, &right, &bolt}); }
    QORRef<QORPathElement> Nut() { return PathOf({&root, &nut}); }

    /// The nearest hit of the stage's camera at that x.
    QORPickPath PickAt(float x, QORInteractiveContext context = QORNoContext) {
        QORPickPathList picks;
        // One model unit is 10 pixels from the middle of the window, so x = -4 is 40 pixels to its
        // left.
        QORPickInWindow(stage.support, QORPickAll, Stage::kWidth / 2 + 10 * x, Stage::kHeight / 2, 1, 1, picks);
        // A miss gives an empty pick. The hit is copied because the list ends with this function.
        QORPickPath pick = picks.IsEmpty() ? QORPickPath() : *picks[0];
        pick.SetInteractiveContext(context);
        return pick;
    }

    /// The model paths of the path-element reps in one of a viewpoint's bags.
    static Names ShownIn(const QORRep* bag) {
        Names names;
        for (const QORRep* rep : *bag->GetChildren()) {
            // The two kinds of path rep have separate classes, and children of other classes are
            // passed over.
            if (const auto* rep3D = QORKindCast<QORPathElementRep>(rep))
                names.push_back(NameOf(&rep3D->GetPathElement()));
            else if (const auto* rep2D = QORKindCast<QORPathElement2DRep>(rep))
                names.push_back(NameOf(&rep2D->GetPathElement()));
        }
        return names;
    }
    Names Lit() const { return ShownIn(stage.camera.GetHighlightBag()); }
    // The qualified name calls the base class version, whatever the camera's class declares.
    Names Preselected() const { return ShownIn(stage.camera.QORViewpoint::GetFurtiveBag()); }

    FreshSettings settings;
    QORVisManager& manager = *QORVisManager::GetVisManager();
    // Members are initialised in this order: the nodes need the model, and the groups need the
    // parts they hold.
    Model model;
    ModelNode& bolt = model.Part("bolt", kBlue, {0, 0, 0}, 2);
    ModelNode& nut = model.Part("nut", kBlue, {0, 0, 0}, 2);
    ModelNode& left = model.Group("left", {&bolt}, kLeft.AsVector());
    ModelNode& right = model.Group("right", {&bolt}, kRight.AsVector());
    ModelNode& root = model.Group("root", {&left, &right, &nut});
    Stage stage;
    QORHSO highlight;
    QORPSO preselection;
};

}  // namespace qor::test
