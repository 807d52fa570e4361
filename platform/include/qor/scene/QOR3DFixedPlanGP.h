#pragma once

#include "qor/maths/QORMathDirectionf.h"
#include "qor/scene/QOR3DLineGP.h"

/// The mark of a plane: the outline of a square that has a corner at the plane's origin.
class QOR_PLATFORM_API QOR3DFixedPlanGP : public QOR3DLineGP {
    QOR_DECLARE_CLASS(QOR3DFixedPlanGP)

public:
    QOR3DFixedPlanGP(const QORMathPointf& origin, const QORMathDirectionf& first, const QORMathDirectionf& second,
                     float side);

    void Get(QORMathPointf& origin, QORMathDirectionf& first, QORMathDirectionf& second) const;

private:
    QORMathDirectionf m_first;
    QORMathDirectionf m_second;
};
