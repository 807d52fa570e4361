#pragma once

#include <compare>

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

class QORGraphicAttributeSet;
class QORRep;

struct QORRGBAColor {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char alpha = 0;

    auto operator<=>(const QORRGBAColor&) const = default;
};

// Questions about the looks that a scene carries, shown or not, before inheritance. Only true colours count: an entry
// of the colour map reads as four zeros. The arrays are the caller's, for `delete[]`, and null when they would be
// empty.

/// The distinct true colours of the reps and primitives at and below `rep`, in rising order. `E_FAIL` for null.
QOR_VIS_API HRESULT GetRGBAColorFromSceneGraph(QORRep* rep, unsigned& count, QORRGBAColor*& colors);

/// The colour of the rep at or below `rep` that has this `GetTKQId` and `GetNamingContext`, and those of its own
/// primitives that have an identifier, by rising identifier. `E_FAIL`, with `color` untouched, when there is no such
/// rep.
QOR_VIS_API HRESULT GetRGBAColorFromSceneGraph(unsigned id, int namingContext, QORRep* rep, QORRGBAColor& color,
                                               int& count, unsigned*& ids, QORRGBAColor*& colors);

/// Likewise with attribute sets, in drawing order and as often as each primitive is met. `attributes` becomes the
/// default set when the rep is not found or has no true colour.
QOR_VIS_API HRESULT GetGraphicAttributeFromSceneGraph(unsigned id, int namingContext, QORRep* rep,
                                                      QORGraphicAttributeSet& attributes, int& count, unsigned*& ids,
                                                      QORGraphicAttributeSet*& sets);
