/*
 * Keeps an axis system rep of a single plane from being tested against that same plane during a
 * scene graph walk. The factory wraps the iterator that custom reps use; the wrapper forwards the
 * walk to it and answers the plane test itself. A separate function reports the look of the
 * application's dialogs.
 */
#include "reps/tools/SceneGraphExtensions.h"

#include <utility>

#include "qor/commands/QORInteractiveApplication.h"
#include "qor/maths/QORMathFunctions.h"
#include "qor/scene/QOR3DAxisSystemRep.h"

namespace {

constexpr double kDistanceTolerance = 0.005;
constexpr double kAngleTolerance = 0.001;

class QOR3DAxisSystemRepSceneGraphIterator final : public QORVizSceneGraphIterator {
public:
    QOR3DAxisSystemRepSceneGraphIterator(QOR3DAxisSystemRep* rep, QORRef<QORVizSceneGraphIterator> wrapped)
        : m_rep(rep), m_wrapped(std::move(wrapped)) {}

    void Reset() override { m_wrapped->Reset(); }
    QORGraphicPrimitive* Next() override { return m_wrapped->Next(); }

    int IsKeptByPlane(const QORMathPointf& point, const QORMathVectorf& normal) override {
        // The rep is held weakly and may be gone by now; the answer is then 1, as it is for a rep
        // without a single plane.
        const QOR3DFixedPlanGP* const plane = m_rep && m_rep->IsMonoPlane() ? m_rep->GetPlane() : nullptr;
        if (!plane)
            return 1;
        QORMathPointf origin;
        QORMathDirectionf first, second;
        plane->Get(origin, first, second);
        // Both tests must match to give 0. A parallel plane one unit away fails the distance test
        // and a clearly tilted plane through the same point fails the angle test, so either one
        // gives 1.
        return !IsPointOnPlane(origin, point, normal, kDistanceTolerance) ||
               !AreDirectionsColinears(normal, Cross(first, second), kAngleTolerance);
    }

private:
    QORWeak<QOR3DAxisSystemRep> m_rep;
    QORRef<QORVizSceneGraphIterator> m_wrapped;
};

}  // namespace

const QORVizBaseCodeExtensionID& QOR3DAxisSystemRepSceneGraphIteratorFactory::Identifier() {
    static const QORVizBaseCodeExtensionID identifier(
        "QOR3DAxisSystemRepSceneGraphIteratorFactory", "QOR3DAxisSystemRep", "QORVizSceneGraphIteratorFactory",
        []() -> QORVizBaseCodeExtension* { return new QOR3DAxisSystemRepSceneGraphIteratorFactory; });
    return identifier;
}

QORVizSceneGraphIterator* QOR3DAxisSystemRepSceneGraphIteratorFactory::CreateIterator() {
    auto* const rep = QORKindCast<QOR3DAxisSystemRep>(GetImpl());
    auto wrapped = QORAdopt(rep ? QOR3DCustomRepSceneGraphIteratorFactory::CreateIterator() : nullptr);
    return wrapped ? new QOR3DAxisSystemRepSceneGraphIterator(rep, std::move(wrapped)) : nullptr;
}

int QORVisGetDialogLook(unsigned* lookLevel) {
    if (lookLevel)
        *lookLevel = static_cast<unsigned>(Z6LookLevel());
    // A dynamic_cast of null gives null, so a missing application and one of another type both
    // report 0.
    const auto* application = dynamic_cast<QORInteractiveApplication*>(QORApplication::MainApplication());
    return application ? application->GetUIClass() : 0;
}
