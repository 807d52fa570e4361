#pragma once

// The enumerations of the scene graph. Stored files may hold other values, so each accepts any 32-bit integer.

enum QORShowMode : int { QORNoShow = 0, QORShow = 1, QORShowModeUndefined = 2, QORShowModeFree = 3 };
enum QORShowAttribut : int { QORShowAttr = 0, QORNoShowAttr = 1, QORShowFreeAttr = 2, QORShowAttrUndefined = 3 };

/// A model object's pick mode. Reps and attribute sets count the other way round: see `QORRepPickMode`.
enum QORPickMode : int { QORNoPick = 0, QORPick = 1 };
enum QORPickAttribut : int { QORNoPickAttr = 0, QORPickAttr = 1 };

/// What `SetPickMode` of a rep or an attribute set takes.
enum QORRepPickMode : int { QORRepPickable = 0, QORRepUnpickable = 1 };

enum QORSymbolType : int {
    QORSymbolNone = 0,
    QORSymbolCross = 1,
    QORSymbolPlus = 2,
    QORSymbolConcentric = 3,
    QORSymbolCoincident = 4,
    QORSymbolFullCircle = 5,
    QORSymbolFullSquare = 6,
    QORSymbolStar = 7,
    QORSymbolDot = 8,
    QORSymbolSmallDot = 9,
    QORSymbolDiamond = 10,
    QORSymbolSquare = 11,
    QORSymbolCircle = 12,
};

/// Why a path was built.
enum QORInteractiveContext : int {
    QORNoContext = 0,
    QORPreselectionContext = 1,
    QORHighlightContext = 2,
    QORIndicationContext = 3,
};
using QORVisInteractiveContext = QORInteractiveContext;

/// How a rep path is made from a model path.
enum QORGenerativeAttribute : int { QORGenerateHighlightLook = 0, QORGenerateRepPath = 1, QORGenerateFromRoot = 2 };

enum QORVisComparisonMode : int { QORCompareIdentity = 0, QORCompareIsEqual = 1 };

/// The elements of a geometry rep other than its faces, plain edges and isoparametric curves.
enum QORGeomType : int {
    QORGeomBoundaryEdge = 0,
    QORGeomSharpEdge = 1,
    QORGeomSmoothEdge = 2,
    QORGeomBoundaryPoint = 3,
    QORGeomSharpPoint = 4,
    QORGeomSmoothPoint = 5,
    QORGeomSurfacePoint = 6,
    QORGeomFreePoint = 7,
    QORGeomWireEdge = 8,
    QORGeomOther = 9,
};

/// The bits of a view-mode word.
struct QORViewMode {
    enum : int {
        Shading = 0x1,
        Edges = 0x2,
        Outline = 0x4,
        Material = 0x8,
        HiddenLines = 0x10,
        HiddenRemoval = 0x20,
        HiddenEdges = 0x40,
        Polygons = 0x80,
        Isoparametrics = 0x100,
        Toon = 0x200,
        Transparent = 0x400,
        PerObject = 0x800,  ///< Reps show in their own rendering style.
        HalfSmoothEdges = 0x1000,
        NoSmoothEdges = 0x2000,
        LineOnLine = 0x4000,
        NoVertices = 0x8000,
        EdgesFromFaces = 0x10000,

        All = 0xFFFF,
        NeedingFaces = Shading | Outline | HiddenLines | HiddenRemoval,
    };
};

/// The arguments of `SetInheritanceMode`. The first four impose a value on everything below and may be combined; the
/// `Stop` codes withdraw one of them; `None` withdraws all.
struct QORInheritance {
    enum Code : int {
        None = 0,
        Color = 4,
        Width = 16,
        LineType = 64,
        Opacity = 4096,
        StopColor = 1,
        StopWidth = 2,
        StopLineType = 3,
        StopOpacity = 8192,
    };
};

/// How consecutive points of a line primitive are joined.
enum QORLineJoin : int { QORLinePairs = 0, QORLineStrip = 1, QORLineLoop = 2 };

/// Which point of a text lies at its position: three times the row from the bottom, plus the column from the left.
enum QORTextAnchor : int {
    QORAnchorBottomLeft = 0,
    QORAnchorBottomCenter = 1,
    QORAnchorBottomRight = 2,
    QORAnchorMiddleLeft = 3,
    QORAnchorCenter = 4,
    QORAnchorMiddleRight = 5,
    QORAnchorTopLeft = 6,
    QORAnchorTopCenter = 7,
    QORAnchorTopRight = 8,
};

struct QORLayerNumber {
    static constexpr unsigned kCount = 1024;

    static constexpr unsigned GetNoneLayerNumber() { return kCount - 1; }
    static constexpr unsigned GetMaxLayerNumber() { return 999; }
};

/// Whatever an application needs to tell apart several reps of one object. The library only passes it on.
class QORVisRepContext {};
