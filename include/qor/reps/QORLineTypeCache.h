#pragma once

#include <map>
#include <memory>

#include "qor/QORExport.h"
#include "qor/system/QORBaseUnknown.h"

class QORDialog;
class QORPixelImage;
class QORRep;
class QORVizDisplayContext;

/// A new RGB picture of `rep` on white, which the caller releases. A 2D rep is shown from (0, 0) to (width, height), a
/// 3D one reframed. Null for a null parent or rep, and for a side below 1. `context` may be null.
QOR_VIS_API QORPixelImage* CreatePixelImageFromRep(QORDialog* parent, QORRep* rep, int width, int height,
                                                   QORVizDisplayContext* context);

/// Samples of the line types for dialogs: one set for the default display, and one for each display context.
///
/// A bitmap is laid out as `QORPixelImage::CreateUncompressedBitmap` says, and stays the cache's until it is deleted.
/// A missing one is made only when a dialog is given, from `rep` or else from a black line of that type. One that could
/// not be made is null, and is not tried again.
class QOR_VIS_API QORLineTypeCache : public QORBaseUnknown {
public:
    static constexpr int kBitmapWidth = 50;
    static constexpr int kBitmapHeight = 16;

    /// The cache that was made last, while it lives. The library makes one when it is loaded.
    static QORLineTypeCache* LineTypeCache;
    /// Makes one when there is none.
    static QORLineTypeCache* GetLineTypeCache();

    QORLineTypeCache();
    ~QORLineTypeCache() override;

    unsigned char* GetLineTypeBitmap(QORDialog* dialog, int lineType, QORRep* rep = nullptr);
    /// A null context is the default display.
    unsigned char* GetLineTypeBitmapFromDisplayContext(QORDialog* dialog, int lineType, QORVizDisplayContext* context,
                                                       QORRep* rep = nullptr);
    /// Makes those of the line types 1 to 63 that are missing. Nothing for a null context.
    void UpdateAllLinesFromDisplayContext(QORDialog* dialog, QORVizDisplayContext* context);

    /// A negative line type stands for all.
    void DeleteLineTypeBitmap(int lineType);
    /// A null context deletes ALL bitmaps of all contexts, though not those of the default display.
    void DeleteLineTypeBitmapFromDisplayContext(QORVizDisplayContext* context, int lineType);

private:
    using Bitmaps = std::map<int, std::unique_ptr<unsigned char[]>>;

    static unsigned char* GetLineTypeBitmapFromList(QORDialog* dialog, int lineType, Bitmaps& bitmaps, QORRep* rep,
                                                    QORVizDisplayContext* context);
    static void DeleteLineTypeBitmapFromList(Bitmaps& bitmaps, int lineType);

    Bitmaps m_default;
    std::map<QORVizDisplayContext*, Bitmaps> m_byContext;
};
