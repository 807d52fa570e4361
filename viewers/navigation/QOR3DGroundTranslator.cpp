/*
 * Lets the user drag the ground along its vertical. A press copies the ground into a highlighted
 * furtive rep, a move shifts and redraws that copy, and the release gives its origin to the real
 * ground, which stays put until then. Notifications other than mouse events in a 3D viewpoint skip
 * this work but still reach the base class.
 */
#include "qor/viewers/QOR3DGroundTranslator.h"

#include <utility>

#include "qor/input/QORDeviceEvent.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORGroundRep.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QOR3DGroundTranslator, QORManipulator)

namespace {

/// Null unless the mouse is acting in a 3D viewpoint.
const QORViewerEvent* AsMouseEvent(QORNotification* notification) {
    const auto* event = QORKindCast<QORViewerEvent>(notification);
    const bool fits = event && QORKindCast<QORMouseEvent>(event->GetDeviceEvent()) && event->GetVizViewer() &&
                      event->GetPickPath() && QORKindCast<QOR3DViewpoint>(event->GetPickPath()->GetViewpoint());
    return fits ? event : nullptr;
}

/// Where the pointer's ray meets the plane that faces the eye and holds `anchor`.
QORMathPointf PointerBeside(const QORMathPointf& anchor, const QORViewerEvent& event) {
    // The cast relies on `AsMouseEvent`, which has checked the viewpoint's type.
    const auto& viewpoint = static_cast<const QOR3DViewpoint&>(*event.GetPickPath()->GetViewpoint());
    QORMathPointf from;
    QORMathPointf to;
    event.GetVizViewer()->ComputeModelFromDeviceEvent(from, to, viewpoint, *event.GetDeviceEvent());
    const QORMathVectorf ray = (to - from).Normalized();
    const QORMathVectorf sight = viewpoint.GetSightDirection();
    const float slope = Dot(ray, sight);
    // With `from` (0,0,10), ray and sight (0,0,-1) and anchor (1,2,4), the dot product is -6 and
    // the slope 1, so the result is (0,0,4). A ray parallel to the plane has slope 0; returning
    // the anchor then means no movement.
    return slope == 0 ? anchor : from - ray * (Dot(sight, from - anchor) / slope);
}

}  // namespace

QOR3DGroundTranslator::QOR3DGroundTranslator(QORCommand* father, const QORString& name, QORGroundRep* ground)
    : QORManipulator(father, name, ground), m_ground(ground) {}

QOR3DGroundTranslator::~QOR3DGroundTranslator() {
    DestroyCopy();
}

MInfo QOR3DGroundTranslator::BeginManipulate(QORNotification* event, QORManipulator* other) {
    // A drag that ended without a mouse event leaves its copy behind, and it goes here.
    DestroyCopy();
    if (const QORViewerEvent* press = AsMouseEvent(event); press && m_ground) {
        m_startPoint = press->GetPickPath()->GetIntersection();
        m_copy = new QORGroundRep(*m_ground.Get());
        m_copy->SetHighlightMode(1);
        press->GetVizViewer()->GetMain3DViewpoint().AddFurtiveRep(m_copy.Get());
        DrawCopy(*press->GetVizViewer());
    }
    return QORManipulator::BeginManipulate(event, other);
}

MInfo QOR3DGroundTranslator::Manipulate(QORNotification* event, QORManipulator* other) {
    if (const QORViewerEvent* move = AsMouseEvent(event); move && m_copy) {
        // The offset runs from the press, not from the last move, and keeps just the part along
        // the vertical: a pointer 3 above the start and 5 beside it gives 3.
        m_copy->Translate(Dot(PointerBeside(m_startPoint, *move) - m_startPoint, m_copy->GetVertical()));
        DrawCopy(*move->GetVizViewer());
    }
    return QORManipulator::Manipulate(event, other);
}

MInfo QOR3DGroundTranslator::EndManipulate(QORNotification* event, QORManipulator* other) {
    if (const QORViewerEvent* release = AsMouseEvent(event); release && m_copy) {
        if (m_ground)
            m_ground->SetOrigin(m_copy->GetNewOrigin());
        DestroyCopy();
        release->GetVizViewer()->Draw();
    }
    return QORManipulator::EndManipulate(event, other);
}

void QOR3DGroundTranslator::RemoveRepFurtive(QORViewer& viewer) {
    // The viewpoint must let go of the copy before `DestroyCopy` clears the pointer. `Ground`
    // calls this before it destroys the translator, whose destructor has no viewer at hand.
    viewer.GetMain3DViewpoint().RemoveFurtiveRep(m_copy.Get());
    DestroyCopy();
}

void QOR3DGroundTranslator::DestroyCopy() {
    if (QORGroundRep* copy = std::exchange(m_copy, nullptr).Get())
        copy->Destroy();
}

void QOR3DGroundTranslator::DrawCopy(QORVizViewer& viewer) const {
    QORRepPath path(&viewer.GetMain3DViewpoint());
    path.AddRep(m_copy.Get());
    path.SetFurtive();
    viewer.DrawElement(path);
}
