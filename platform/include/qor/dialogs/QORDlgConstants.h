#pragma once

/// The style word of a widget. The same bit means different things to different kinds of widget; bits that a kind
/// does not know are kept and have no effect.
using QORDlgStyle = unsigned long;

// Windows, frames and tab pages.
inline constexpr QORDlgStyle QORDlgGridLayout = 0x1;  ///< Prefer the grid when children have both kinds of constraint.

// Dialogs. With none of these a dialog has OK and Cancel.
inline constexpr QORDlgStyle QORDlgWithOK = 0x400;
inline constexpr QORDlgStyle QORDlgWithCancel = 0x800;
inline constexpr QORDlgStyle QORDlgWithApply = 0x2000;
inline constexpr QORDlgStyle QORDlgWithoutButtons = 0x4000;

// Message boxes. Without this one a box informs.
inline constexpr QORDlgStyle QORDlgNotifyWarning = 0x100000;

// Frames.
inline constexpr QORDlgStyle QORDlgFrameUntitled = 0x40000;
inline constexpr QORDlgStyle QORDlgFrameBorderless = 0x80000;  ///< Only a border carries a title.
inline constexpr QORDlgStyle QORDlgFramePlain = QORDlgFrameUntitled | QORDlgFrameBorderless;

// Separators and scroll bars. Sliders are always horizontal.
inline constexpr QORDlgStyle QORDlgHorizontal = 0x40000;
inline constexpr QORDlgStyle QORDlgVertical = 0x80000;

// Editors.
inline constexpr QORDlgStyle QORDlgEditorQuantity = 0x20000;  ///< A number with a unit; see QORDlgEditor::SetUnit().
inline constexpr QORDlgStyle QORDlgEditorMultiLine = 0x80000;
inline constexpr QORDlgStyle QORDlgEditorInteger = 0x200000;
inline constexpr QORDlgStyle QORDlgEditorFloat = 0x400000;
inline constexpr QORDlgStyle QORDlgEditorHexadecimal = 0x2000000;
inline constexpr QORDlgStyle QORDlgEditorReadOnly = 0x4000000;

// Visibility, sensitivity, and the state of check and radio buttons.
inline constexpr unsigned long QORDlgShown = 2;
inline constexpr unsigned long QORDlgHidden = 4;
inline constexpr unsigned long QORDlgEnabled = 8;
inline constexpr unsigned long QORDlgDisabled = 16;
inline constexpr unsigned long QORDlgChecked = 0x40000;
inline constexpr unsigned long QORDlgUnchecked = 0x80000;

// Justification: the sides of its grid cell that a widget keeps to. Between two opposite sides it is stretched,
// unless it keeps its natural size; then, or with neither side, it is centred.
inline constexpr unsigned QORDlgCellLeft = 2;
inline constexpr unsigned QORDlgCellRight = 4;
inline constexpr unsigned QORDlgCellTop = 8;
inline constexpr unsigned QORDlgCellBottom = 16;
inline constexpr unsigned QORDlgCellNaturalWidth = 32;
inline constexpr unsigned QORDlgCellNaturalHeight = 64;
inline constexpr unsigned QORDlgCellFill = QORDlgCellLeft | QORDlgCellRight | QORDlgCellTop | QORDlgCellBottom;  // 30
inline constexpr unsigned QORDlgCellBottomLeft = QORDlgCellLeft | QORDlgCellBottom;                              // 18
inline constexpr unsigned QORDlgCellMiddleLeft = QORDlgCellLeft | QORDlgCellNaturalHeight;                       // 66
inline constexpr unsigned QORDlgCellFillWidth = QORDlgCellFill | QORDlgCellNaturalHeight;                        // 94
inline constexpr unsigned QORDlgCellNatural = QORDlgCellNaturalWidth | QORDlgCellNaturalHeight;                  // 96
inline constexpr unsigned QORDlgCellCentred = QORDlgCellFill | QORDlgCellNatural;                                // 126

/// A widget's place in its parent's grid.
struct QORDlgCell {
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    unsigned justification = QORDlgCellFill;

    bool operator==(const QORDlgCell&) const = default;
};

/// How a widget holds on to a tabulation line. One that leads on a line and trails on a later one fills the room.
enum QORDlgAttachment {
    QORDlgLeading = 1,   ///< Its top or left edge is on the line.
    QORDlgFlushEnd = 3,  ///< It lies after the line, pushed against the next one.
    QORDlgTrailing = 4,  ///< Its bottom or right edge is on the line.
    QORDlgCentred = 5,   ///< It lies after the line, centred on the widgets beside it.
};

/// The direction in which the children that have no constraint follow each other.
enum QORDlgOrientation { QORDlgTopToBottom = 0, QORDlgLeftToRight = 1 };

/// The unit in which a quantity editor shows its metres.
enum QORDlgUnit {
    QORDlgNoUnit = 0,
    QORDlgMicrometre = 41,
    QORDlgMillimetre = 42,
    QORDlgCentimetre = 43,
    QORDlgMetre = 44,
    QORDlgKilometre = 45,
    QORDlgInch = 46,
    QORDlgFoot = 47,
    QORDlgYard = 48,
    QORDlgMile = 49,
};

/// Pixels, y downwards.
struct QORDlgPoint {
    int x = 0;
    int y = 0;

    bool operator==(const QORDlgPoint&) const = default;
};

struct QORDlgSize {
    int width = 0;
    int height = 0;

    bool operator==(const QORDlgSize&) const = default;
};

struct QORDlgRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    QORDlgSize Size() const { return {width, height}; }
    bool Contains(QORDlgPoint p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const QORDlgRect&) const = default;
};
