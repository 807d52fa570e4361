/*
 * Derives answers from a pick path's matrix and leaf rep.
 */
#include "qor/input/QORPickPath.h"

#include "qor/scene/QORRep.h"

// Drops the third row and column, keeping x, y and the translation.
QOR3x3Matrix QORPickPath::Get2DMatrix() const {
    const QOR4x4Matrix& m = m_matrix;
    return {{m(0, 0), m(1, 0)}, {m(0, 1), m(1, 1)}, {m(0, 3), m(1, 3)}};
}

int QORPickPath::GetDimension() const {
    const QORRep* leaf = GetLeafRep();
    return leaf && HasSubElement() ? leaf->GetGPDimension(GetCurrentSubElement()) : -1;
}

void QORPickPath::SetManipulatedRep(QORRep* rep) {
    m_manipulatedRep = QORAdopt(rep ? rep->GetRepWeakRef() : nullptr);
}
