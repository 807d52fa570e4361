#pragma once

#include "qor/maths/QORMathDirection.h"
#include "qor/maths/QORMathPoint.h"
#include "qor/system/QORBaseUnknown.h"

/// Where a pick met the model, in the scene's coordinates.
class QOR_PLATFORM_API QORGraphicElementIntersection : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORGraphicElementIntersection)

public:
    explicit QORGraphicElementIntersection(const QORMathPoint& point = {}) : m_point(point) {}

    const QORMathPoint& GetPoint() const { return m_point; }

private:
    QORMathPoint m_point;
};

/// The normal of the picked surface.
class QOR_PLATFORM_API QORGraphicElementNormale : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORGraphicElementNormale)

public:
    explicit QORGraphicElementNormale(const QORMathDirection& direction = {}) : m_direction(direction) {}

    const QORMathDirection& GetDirection() const { return m_direction; }

private:
    QORMathDirection m_direction;
};

/// The normal of the picked surface, in the scene's coordinates.
class QOR_PLATFORM_API QORGraphicElementGlobalNormale : public QORGraphicElementNormale {
    QOR_DECLARE_CLASS(QORGraphicElementGlobalNormale)

public:
    using QORGraphicElementNormale::QORGraphicElementNormale;
};
