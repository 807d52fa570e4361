#pragma once

// The pictures of a favourite colour. Each has its top left corner at the origin, and belongs to the caller.

class QOR2DBagRep;
class QORUnicodeString;
struct FavoriteColor;

namespace qor {

/// A bevelled square above the name, which is cut short where it would run into its neighbours.
QOR2DBagRep* BuildFavoriteColorRep(const FavoriteColor& favorite);
/// What lies over the selected swatch: a frame, and the whole name on a band, moved aside if need be to lie
/// between `left` and `right`.
QOR2DBagRep* BuildHighlightRep(const QORUnicodeString& name, float left, float right);

}  // namespace qor
