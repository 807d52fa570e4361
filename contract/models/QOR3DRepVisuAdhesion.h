/*
 * Declares an extension with nothing to build, store or release: the rep it extends is the answer
 * to BuildRep and GiveRep alike, and requests that make no sense for such a rep get fixed answers.
 */
#pragma once

#include "qor/contract/QORI3DGeoVisu.h"

/// Makes every 3D rep its own model object.
class QOR3DRepVisuAdhesion : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QOR3DRepVisuAdhesion)

public:
    QORRep* BuildRep() { return GetRep(); }
    QORRep* GiveRep() { return GetRep(); }
    HRESULT GiveContextualRep(QORVisRepContext&, QORRep*&) { return E_FAIL; }
    int ModifyRep(const QORNotification&) { return 1; }
    void UnreferenceRep() {}
    HRESULT BuildRepPath(const QORPathElement& path, QORRepPath& repPath);
    HRESULT BuildHighlightLook(const QORPathElement& path, QORRepPath& repPath);
    HRESULT DecodeGraphic(const QORPickPath& pickPath, QORPathElement& path);
    QORRep* GetRep();
    HRESULT IsHighlightValid(QORPathElement&) { return E_FAIL; }
    HRESULT SetVisuRep(QORRep*) { return E_FAIL; }
    void SetRepNotUpToDate() {}
    // Goes with the empty SetRepNotUpToDate: no such state is kept, so the answer is 1 even right
    // after that call.
    int IsRepUpToDate() { return 1; }
};
