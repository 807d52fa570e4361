#pragma once

#include "qor/maths/QORMathPoint.h"
#include "qor/maths/QORMathPoint2D.h"
#include "qor/system/QORBaseUnknown.h"

/// A mediator's answer: the model point that the user indicates in a 2D viewpoint.
class QOR_PLATFORM_API QOR2DIndication : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QOR2DIndication)

public:
    explicit QOR2DIndication(double x = 0, double y = 0) : m_point(x, y) {}

    const QORMathPoint2D& GetPoint() const { return m_point; }

private:
    QORMathPoint2D m_point;
};

/// A mediator's answer: the ray that the user indicates in a 3D viewpoint, from the eye's side away.
class QOR_PLATFORM_API QORIndicationSegment : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORIndicationSegment)

public:
    QORIndicationSegment() = default;
    QORIndicationSegment(const QORMathPoint& first, const QORMathPoint& second) : m_first(first), m_second(second) {}

    const QORMathPoint& GetFirstPoint() const { return m_first; }
    const QORMathPoint& GetSecondPoint() const { return m_second; }

private:
    QORMathPoint m_first;
    QORMathPoint m_second;
};
