#pragma once

#include "qor/maths/QORMathPoint2Df.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"

class QORViewer;

namespace qor {

/// A square in a viewer's furtive overlay, with a cross in its middle and a marker on two opposite corners. It must go
/// before the viewer does.
class MagnifierFrame {
public:
    /// Nothing is drawn until `Show`.
    explicit MagnifierFrame(QORViewer& viewer);
    ~MagnifierFrame();

    /// In pixels from the bottom left.
    void Show(const QORMathPoint2Df& centre, float halfSize);

    QORRep* GetSquare() const { return m_square; }
    QORRep* GetLowerCorner() const { return m_lowerCorner; }
    QORRep* GetUpperCorner() const { return m_upperCorner; }

private:
    QORViewer& m_viewer;
    QOROwnedRep<QOR2DBagRep> m_bag{new QOR2DBagRep};
    QOR2DCustomRep* m_square = new QOR2DCustomRep;
    QOR2DCustomRep* m_lowerCorner = new QOR2DCustomRep;
    QOR2DCustomRep* m_upperCorner = new QOR2DCustomRep;
};

}  // namespace qor
