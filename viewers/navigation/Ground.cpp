/*
 * Puts reference geometry around a 3D viewer's model: a floor that can be dragged, six one-sided
 * walls, or the window's grid plane. Floor and walls take their size from the model's bounding
 * sphere at the moment of showing. Hiding removes and destroys them, and the destructor hides too,
 * so the viewer must outlive this object.
 */
#include "viewers/navigation/Ground.h"

#include <utility>

#include "qor/scene/QORGroundRep.h"
#include "qor/viewers/QOR3DGroundTranslator.h"
#include "qor/viewers/QOR3DViewer.h"

namespace qor {
namespace {

constexpr QORMathVectorf kX{1, 0, 0};
constexpr QORMathVectorf kY{0, 1, 0};
constexpr QORMathVectorf kZ{0, 0, 1};

constexpr std::pair<QORMathVectorf, QORGroundRep::Tint> kWalls[] = {
    {kX, QORGroundRep::Red},  {kY, QORGroundRep::Green},  {kZ, QORGroundRep::Blue},
    {-kX, QORGroundRep::Red}, {-kY, QORGroundRep::Green}, {-kZ, QORGroundRep::Blue},
};

}  // namespace

Ground::~Ground() {
    Hide();
}

void Ground::ShowFloor() {
    const QOR3DBoundingSphere model = m_viewer.GetGlobalBoundingSphere();
    const QORMathDirectionf vertical = m_viewer.GetVertical();
    // A height left by an earlier drag wins. Otherwise the floor touches the bottom of the sphere:
    // centre (0,0,0), radius 10 and vertical Z give (0,0,-10).
    if (!m_floorOrigin)
        m_floorOrigin = model.GetCenter() - vertical * model.GetRadius();
    m_floor = new QORGroundRep(*m_floorOrigin, vertical, model.GetRadius());
    m_translator = new QOR3DGroundTranslator(&m_viewer, "ViewerGroundTranslator", m_floor.Get());
    m_viewer.AddRep(m_floor.Get());
}

void Ground::ShowBox() {
    QOR3DBoundingSphere inside = m_viewer.GetGlobalBoundingSphere();
    // A sphere of radius 0 at the origin is merged in, so that the box takes in the origin too.
    inside += QOR3DBoundingSphere({0, 0, 0}, 0);
    const float radius = inside.GetRadius();
    for (const auto& [inwards, tint] : kWalls) {
        auto* wall = new QORGroundRep(inside.GetCenter() - inwards * radius, inwards, radius, /*filled*/ 0, /*grid*/ 1,
                                      tint, /*oneSided*/ 1, /*pickable*/ 0);
        m_walls.emplace_back(wall);
        m_viewer.AddRep(wall);
    }
}

void Ground::ShowGrid() {
    const QORMathVectorf vertical = m_viewer.GetVertical();
    // The grid needs an axis across the vertical. X serves unless it is parallel to the vertical;
    // the cross product is then zero and Y takes over.
    m_viewer.GetSupport().ActivateGridPlane(1, vertical, Cross(kX, vertical).IsZero() ? kY : kX);
    m_gridShown = true;
}

void Ground::Hide() {
    HideFloor();
    for (const QORWeak<QORGroundRep>& wall : std::exchange(m_walls, {}))
        Discard(wall.Get());
    if (std::exchange(m_gridShown, false))
        m_viewer.GetSupport().ActivateGridPlane(0, kZ, kX);
}

void Ground::HideFloor() {
    // The origin must be read before the floor is destroyed; the next `ShowFloor` starts from it.
    if (m_floor)
        m_floorOrigin = m_floor->GetNewOrigin();
    Discard(std::exchange(m_floor, nullptr).Get());
    if (QOR3DGroundTranslator* translator = std::exchange(m_translator, nullptr).Get()) {
        translator->RemoveRepFurtive(m_viewer);
        translator->Destroy();
    }
}

void Ground::Discard(QORGroundRep* rep) {
    if (!rep)
        return;
    m_viewer.RemoveRep(rep);
    rep->Destroy();
}

void Ground::FollowVertical() {
    if (m_floor)
        m_floor->SetVertical(m_viewer.GetVertical());
}

}  // namespace qor
