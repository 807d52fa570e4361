#pragma once

#include "qor/QORExport.h"

class QORRep;

/// Replaces the levels of detail of every surfacic rep at or below `rep` with simplified copies of its faces. Each of
/// the rising `ratios` is the share of the triangles that one level does without; a level that would be empty, or no
/// smaller than the one before, is left out. Null is ignored.
///
/// A level has one look, that of the largest face. Its sag is therefore never less than the size of a face that looks
/// otherwise, so it is not drawn while such a face could be made out.
QOR_PLATFORM_API void QORComputeLODs(QORRep* rep, int count, const double* ratios);
/// With four levels, from a half to a hundredth of the triangles.
QOR_PLATFORM_API void QORComputeLODs(QORRep* rep);
