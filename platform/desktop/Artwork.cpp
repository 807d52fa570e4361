/*
 * Turns the toolkit's icon names, cursors, fonts and pixel images into Qt's objects. An icon comes
 * from a resource file if there is one, else from a table of small line drawings, which are parsed
 * into painter paths and painted once for each of several densities. The drill cursors are painted
 * in the same way, from an arrow with a sign beside it.
 */
#include "platform/desktop/Artwork.h"

#include "qor/scene/QORPixelImage.h"
#include "qor/system/QORPaths.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <sstream>
#include <string_view>

namespace qor::desktop {
namespace {

/// A line drawing on a square of 24, so that it is sharp at any density. The paths are made of
///   M x y (move), L x y (line), Q cx cy x y (curve), Z (close), O x y rx ry (ellipse).
struct Drawing {
    std::string_view name;
    // These shapes get both the fill and an outline, while those in lines are only stroked.
    const char* filled;
    const char* lines;
    // No alpha is given, and none is needed: QColor makes an opaque colour of a QRgb.
    QRgb fill = 0x8fc1ea;
};

constexpr QRgb kLamp = 0xffd75e;
constexpr QRgb kShade = 0xb8bec6;
constexpr QRgb kInk = 0x30363d;

// A name must match exactly, case included. I_Empty has no shapes but is found all the same, so it
// gives a transparent icon, not a null one.
constexpr Drawing kIcons[] = {
    {"I_Empty", "", ""},
    {"I_PreviewStep", "M 3 12 L 11 4 L 11 9 L 21 9 L 21 15 L 11 15 L 11 20 Z", ""},
    {"I_NextStep", "M 21 12 L 13 4 L 13 9 L 3 9 L 3 15 L 13 15 L 13 20 Z", ""},
    {"I_Reframe", "M 8 8 L 16 8 L 16 16 L 8 16 Z",
     "M 3 8 L 3 3 L 8 3 M 16 3 L 21 3 L 21 8 M 21 16 L 21 21 L 16 21 M 8 21 L 3 21 L 3 16"},
    {"I_Rotation", "O 12 12 2.5 2.5",
     "M 20 12 Q 19.5 19.5 12 20 Q 4.5 19.5 4 12 Q 4.5 4.5 12 4 Q 16 4 19 8 M 19.5 3 L 19 8 L 14 8"},
    {"I_Translate", "M 12 2 L 15 6 L 9 6 Z M 12 22 L 15 18 L 9 18 Z M 2 12 L 6 9 L 6 15 Z M 22 12 L 18 9 L 18 15 Z",
     "M 12 6 L 12 18 M 6 12 L 18 12"},
    {"I_ZoomInZoomOut", "O 10 10 7 7", "M 15 15 L 21 21 M 7 10 L 13 10 M 10 7 L 10 13"},
    {"I_LookAt", "O 12 12 3.5 3.5", "M 2 12 Q 12 1 22 12 Q 12 23 2 12 Z"},
    {"I_TurnHead", "O 12 8 5 5", "M 3 15 Q 12 25 21 15 M 3 20 L 3 15 L 8 15.5 M 21 20 L 21 15 L 16 15.5"},
    {"I_Ground", "M 7 8 L 17 8 L 22 19 L 2 19 Z", "M 5 13 L 19 13 M 10.3 8 L 8.7 19 M 13.7 8 L 15.3 19"},
    {"I_Clipping", "O 12 12 4.5 4.5", "M 2 6 L 5 3 L 5 18 L 2 21 Z M 19 6 L 22 3 L 22 18 L 19 21 Z"},
    {"I_NoLight", "O 12 9 6 6", "M 9 15 L 9 20 L 15 20 L 15 15 M 3 21 L 21 3", kShade},
    {"I_OneLight", "O 12 9 6 6", "M 9 15 L 9 20 L 15 20 L 15 15 M 11 22 L 13 22", kLamp},
    {"I_TwoLights", "O 6.5 9 4.5 4.5 O 17.5 9 4.5 4.5",
     "M 4.5 13.5 L 4.5 18 L 8.5 18 L 8.5 13.5 M 15.5 13.5 L 15.5 18 L 19.5 18 L 19.5 13.5", kLamp},
    {"I_Neon", "M 2 6 L 22 6 L 22 11 L 2 11 Z", "M 6 15 L 5 19 M 12 15 L 12 19 M 18 15 L 19 19", kLamp},
    {"I_Ambient", "O 12 12 4.5 4.5",
     "M 12 2 L 12 4.5 M 12 19.5 L 12 22 M 2 12 L 4.5 12 M 19.5 12 L 22 12 "
     "M 5 5 L 6.7 6.7 M 19 5 L 17.3 6.7 M 5 19 L 6.7 17.3 M 19 19 L 17.3 17.3",
     kLamp},
    {"I_Diffuse", "O 12 12 9 9", "M 18.4 5.6 Q 17 17 5.6 18.4", kLamp},
    {"I_Specular", "O 12 12 9 9", "M 9.5 6 L 9.5 13 M 6 9.5 L 13 9.5", kLamp},
    {"AddToFavorites",
     "M 10 2 L 12.5 7.6 L 18.6 8.2 L 14 12.3 L 15.3 18.3 L 10 15.2 L 4.7 18.3 "
     "L 6 12.3 L 1.4 8.2 L 7.5 7.6 Z",
     "M 19.5 15.5 L 19.5 22.5 M 16 19 L 23 19", kLamp},
};

// Reads a letter and then its numbers, until the words run out or one does not parse. For "M 3 12
// L 11 4 Z" it moves to (3, 12), draws a line to (11, 4) and closes the shape.
QPainterPath ParsePath(const char* text) {
    QPainterPath path;
    std::istringstream words(text);
    // Whatever the global locale, 2.5 must be read with a point; with a decimal comma the number
    // would end after the 2.
    words.imbue(std::locale::classic());
    const auto point = [&] {
        QPointF read;
        words >> read.rx() >> read.ry();
        return read;
    };
    for (char command = 0; words >> command;) {
        // Z has no numbers. Reading a point for it would run into the next letter and fail the
        // stream, which would end the drawing there.
        const QPointF first = command == 'Z' ? QPointF() : point();
        // Must be read after first, since both take from the same stream. It is the end of a
        // curve, or the two radii of an ellipse: "O 12 12 3.5 3.5" is a circle of radius 3.5 about
        // the middle.
        const QPointF second = command == 'Q' || command == 'O' ? point() : QPointF();
        switch (command) {
            case 'M': path.moveTo(first); break;
            case 'L': path.lineTo(first); break;
            case 'Q': path.quadTo(first, second); break;
            case 'O': path.addEllipse(first, second.x(), second.y()); break;
            default: path.closeSubpath();
        }
    }
    return path;
}

QPixmap Paint(const Drawing& drawing, int density) {
    QPixmap pixmap(kIconSide * density, kIconSide * density);
    // From here on the painter counts in units of the drawing, so the paths need no scaling. At
    // density 3 the pixmap is 72 pixels wide and a unit covers 3 of them.
    pixmap.setDevicePixelRatio(density);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kInk), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(drawing.fill));
    painter.drawPath(ParsePath(drawing.filled));
    // Not drawPath, which would also fill the area that an open line encloses.
    painter.strokePath(ParsePath(drawing.lines), painter.pen());
    return pixmap;
}

/// A small arrow with a sign for the kind of element that the drill is on.
QCursor DrillCursor(const char* filled, const char* lines) {
    // The arrow's tip is at (1, 1), the same point as the hot spot below. The string has to
    // outlive the call to Paint, because a Drawing keeps only the pointer.
    const std::string shapes = std::string("M 1 1 L 1 14 L 4.5 10.5 L 10 10 Z ") + filled;
    return QCursor(Paint({"", shapes.c_str(), lines, 0xffffff}, 1), 1, 1);
}

QCursor CursorFor(QORDialog::QORDlgCursor cursor) {
    switch (cursor) {
        case QORDialog::BusyCursor: return Qt::WaitCursor;
        case QORDialog::CrossCursor: return Qt::CrossCursor;
        case QORDialog::HandCursor:
        case QORDialog::PointingCursor: return Qt::PointingHandCursor;
        case QORDialog::MoveCursor: return Qt::SizeAllCursor;
        case QORDialog::DrillCursor: return DrillCursor("", "M 13 15 L 22 15 M 13 18 L 22 18 M 13 21 L 22 21");
        case QORDialog::DrillVertexCursor: return DrillCursor("O 17 18 2.5 2.5", "");
        case QORDialog::DrillEdgeCursor: return DrillCursor("", "M 12 22 L 22 13");
        case QORDialog::DrillFaceCursor: return DrillCursor("M 14 14 L 23 14 L 20 22 L 11 22 Z", "");
        // Any cursor without a case of its own is shown as the arrow.
        default: return Qt::ArrowCursor;
    }
}

}  // namespace

QIcon FindIcon(const QORString& name) {
    if (name.IsEmpty())
        return {};
    // A file of the host goes before a drawing of the same name.
    if (const std::string file = QORFindResource("icons/" + name.Str() + ".png"); !file.empty())
        return QIcon(QString::fromStdString(file));

    // Stays null if no drawing has the name. Otherwise it gets pixmaps of 24, 48 and 72 pixels,
    // among which Qt chooses by the density of the screen.
    QIcon icon;
    if (const Drawing* drawing = std::ranges::find(kIcons, name.Str(), &Drawing::name); drawing != std::end(kIcons))
        for (const int density : {1, 2, 3})
            icon.addPixmap(Paint(*drawing, density));
    return icon;
}

void ShowCursor(QWidget& widget, QORDialog::QORDlgCursor cursor) {
    // A drawing window comes here with every frame.
    constexpr const char* kShownCursor = "shownCursor";
    // The widget itself remembers the last cursor in a property. Before the first change the
    // property is missing and reads as 0.
    if (widget.property(kShownCursor).toInt() == cursor)
        return;
    widget.setProperty(kShownCursor, static_cast<int>(cursor));
    widget.setCursor(CursorFor(cursor));
}

QFont ToQt(const QORDlgFont& font) {
    QFont result(font.family);
    result.setPixelSize(font.pixelSize);
    return result;
}

QImage ToQt(const QORPixelImage& image) {
    const std::vector<QORRgba> pixels = image.ToRgba();
    // QImage expects four bytes to a pixel here, and lines that start at multiples of four bytes.
    // With this size the pixels fit without padding.
    static_assert(sizeof(QORRgba) == 4);
    const auto* bytes = reinterpret_cast<const uchar*>(pixels.data());
    // The first QImage only borrows the bytes of the local vector, so the result must own a copy
    // before the vector goes. Mirroring puts the top row first.
    return QImage(bytes, image.GetWidth(), image.GetHeight(), QImage::Format_RGBA8888).mirrored().copy();
}

}  // namespace qor::desktop
