/*
 * Two shapes that store their dimensions unscaled and turn them into model geometry only when
 * drawn.
 */
#pragma once

#include "qor/devices/QORVRDynamicGP.h"

// A closed cone, shaded as flat base and round side.
class QORVRCursorConeGP : public QORVRDynamicGP {
public:
    QORVRCursorConeGP(const QORMathPointf& baseCenter, const QORMathPointf& apex, float radius, int segments)
        : m_baseCenter(baseCenter), m_apex(apex), m_radius(radius), m_segments(segments) {}

    void DrawDynamic(QORRender& render, QORViewpoint* viewpoint, void* extra) override;

private:
    QORMathPointf m_baseCenter;
    QORMathPointf m_apex;
    float m_radius;
    // Must be positive: the full turn is divided by it.
    int m_segments;
};

/// A cylinder whose sag is that factor of its radius; a line when either is 0.
class QORVRCursorRayGP : public QORVRDynamicGP {
public:
    QORVRCursorRayGP(const QORMathPointf& start, const QORMathVectorf& vector, float radius, float radiusFactor)
        : m_start(start), m_vector(vector), m_radius(radius), m_radiusFactor(radiusFactor) {}

    void DrawDynamic(QORRender& render, QORViewpoint* viewpoint, void* extra) override;

private:
    QORMathPointf m_start;
    QORMathVectorf m_vector;
    float m_radius;
    // A ratio to the radius, so it is passed on without the scale factor.
    float m_radiusFactor;
};
