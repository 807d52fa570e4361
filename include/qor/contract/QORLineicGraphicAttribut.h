#pragma once

#include "qor/contract/QORILineicGraphicProperties.h"
#include "qor/contract/QORLineGraphicAttribut.h"

/// A QORILineicGraphicProperties in one word.
class QOR_VIS_API QORLineicGraphicAttribut : public QORLineGraphicAttribut {
    QOR_DECLARE_CLASS(QORLineicGraphicAttribut)

public:
    /// With the values of `QORGetLineicValues`.
    QORLineicGraphicAttribut();
    explicit QORLineicGraphicAttribut(unsigned word) : QORLineGraphicAttribut(word) {}

    virtual void SetValue(QORILineicGraphicProperties_var& other);
};
