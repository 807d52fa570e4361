#pragma once

#include "qor/contract/QORIEdgeGraphicProperties.h"
#include "qor/contract/QORLineGraphicAttribut.h"

/// A QORIEdgeGraphicProperties in one word.
class QOR_VIS_API QOREdgeGraphicAttribut : public QORLineGraphicAttribut {
    QOR_DECLARE_CLASS(QOREdgeGraphicAttribut)

public:
    /// With the values of `QORGetEdgeValues`.
    QOREdgeGraphicAttribut();
    explicit QOREdgeGraphicAttribut(unsigned word) : QORLineGraphicAttribut(word) {}

    virtual void SetValue(QORIEdgeGraphicProperties_var& other);
};
