#pragma once

#include "qor/maths/QOR4x4Matrix.h"
#include "qor/scene/QORDynamicGP.h"

/// The base of a shape that follows a tracker. It is given in the tracker's units, around the hand; `DrawDynamic`
/// scales it and then applies the matrix.
class QOR_VIS_API QORVRDynamicGP : public QORDynamicGP {
    QOR_DECLARE_CLASS(QORVRDynamicGP)

public:
    void SetModMatrix(const QOR4x4Matrix& matrix) { m_modMatrix = matrix; }
    void SetScaleFactor(float scale) { m_scaleFactor = scale; }

protected:
    const QOR4x4Matrix& GetModMatrix() const { return m_modMatrix; }
    float GetScaleFactor() const { return m_scaleFactor; }

    QORMathPointf InModel(const QORMathPointf& point) const {
        return m_modMatrix * QORMathPointf(point.AsVector() * m_scaleFactor);
    }
    QORMathVectorf InModel(const QORMathVectorf& vector) const { return m_modMatrix * (vector * m_scaleFactor); }

private:
    QOR4x4Matrix m_modMatrix;
    float m_scaleFactor = 1;
};
