#pragma once

#include "qor/input/QORManipulator.h"
#include "qor/maths/QORMathPointf.h"

class QORGroundRep;
class QORViewer;
class QORVizViewer;

/// Lets the mouse drag a ground along its vertical. A highlighted copy follows the pointer, and the ground joins it at
/// the release. Other devices only cause the usual notifications.
class QOR_VIS_API QOR3DGroundTranslator : public QORManipulator {
    QOR_DECLARE_CLASS(QOR3DGroundTranslator)

public:
    /// `ground` is not owned, and may die first.
    QOR3DGroundTranslator(QORCommand* father, const QORString& name, QORGroundRep* ground);
    ~QOR3DGroundTranslator() override;

    MInfo BeginManipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo Manipulate(QORNotification* event, QORManipulator* other = nullptr) override;
    MInfo EndManipulate(QORNotification* event, QORManipulator* other = nullptr) override;

    /// Takes the copy away; what is left of a drag then moves nothing.
    void RemoveRepFurtive(QORViewer& viewer);

private:
    void DestroyCopy();
    void DrawCopy(QORVizViewer& viewer) const;

    QORMathPointf m_startPoint;
    QORWeak<QORGroundRep> m_ground;
    QORWeak<QORGroundRep> m_copy;
};
