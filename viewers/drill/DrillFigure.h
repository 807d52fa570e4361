#pragma once

#include <array>
#include <initializer_list>

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"

namespace qor {

/// Adds a polygon, given as x, y pairs, in the look of the drill's buttons: filled, over its outline.
QORGraphicPrimitive* AddDrillButton(QOR2DCustomRep& rep, std::initializer_list<float> points);

/// What the drill selector draws around the pointer, in overlay coordinates: at first only a marker.
class DrillFigure {
public:
    enum Part { Up, Down, Left, Right, Centre, PartCount };

    DrillFigure(QORMathPoint2Df pointer, QORMathPoint2Df centre, float size);

    QOR2DRep* GetRep() const { return m_rep.get(); }
    /// Null for a part that the figure lacks.
    QORGraphicPrimitive* Get(Part part) const { return m_parts[part].shape.Get(); }

    /// The centre disc comes with them, but shows only once it is asked for or highlighted.
    void AddArrows(bool leftAndRight);
    void ShowCentre();
    /// The sign that the application has filtered the list, `distance` to the right of the centre and above it.
    void AddFilterIcon(float distance);

    /// A disabled arrow is neither picked nor highlighted.
    void Enable(Part arrow, bool enabled);
    bool IsEnabled(Part arrow) const { return m_parts[arrow].enabled; }
    /// Anything but an enabled part only ends the former highlight. Answers whether the figure has changed.
    bool Highlight(const QORGraphicPrimitive* primitive);

private:
    struct Piece {
        QORRef<QORGraphicPrimitive> shape;
        bool enabled = true;
    };

    void AddArrow(Part arrow, QORMathVector2Df direction);
    void Paint(const Piece& piece);

    QOROwnedRep<QOR2DCustomRep> m_rep{new QOR2DCustomRep};
    QORMathPoint2Df m_centre;
    float m_size;
    std::array<Piece, PartCount> m_parts;
    const Piece* m_highlighted = nullptr;
};

}  // namespace qor
