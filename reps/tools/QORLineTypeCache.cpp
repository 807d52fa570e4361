/*
 * Keeps small black and white pictures of line types, so that each is drawn once through a hidden
 * viewer and then handed out again. Bitmaps are stored by line type, in one list for calls without
 * a display context and in one more for each context. A missing bitmap is made by NewBitmap
 * through CreatePixelImageFromRep, which needs a dialog; without one a call can only look up. The
 * lists own the bitmaps, so a pointer handed out is good until its entry is deleted.
 */
#include "qor/reps/QORLineTypeCache.h"

#include <tuple>

#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORSupport.h"
#include "qor/viewers/QOR2DViewer.h"

namespace {

constexpr int kLastLineType = std::tuple_size_v<QORLinetypeTable> - 1;

void Show(QOR2DViewer& viewer, QORRep* rep, int width, int height) {
    if (auto* const flat = dynamic_cast<QOR2DRep*>(rep)) {
        viewer.AddRep(flat);
        // One unit is one pixel here, which puts NewBitmap's line at kHeight / 2 halfway up the
        // picture.
        viewer.ReframeOn(0, float(width), 0, float(height));
    } else if (auto* const solid = dynamic_cast<QOR3DRep*>(rep)) {
        viewer.AddRep(solid);
        viewer.Reframe();
    }
}

unsigned char* NewBitmap(QORDialog& dialog, int lineType, QORRep* rep, QORVizDisplayContext* context) {
    constexpr int kWidth = QORLineTypeCache::kBitmapWidth, kHeight = QORLineTypeCache::kBitmapHeight;
    QOR2DLineRep line({0, kHeight / 2}, {kWidth, kHeight / 2});
    line.SetLineType(static_cast<unsigned>(lineType));
    line.SetColorRGBA(0, 0, 0);
    const auto picture = QORAdopt(CreatePixelImageFromRep(&dialog, rep ? rep : &line, kWidth, kHeight, context));
    const auto blackAndWhite = QORAdopt(picture ? picture->Duplicate(QORPixelFormat::BlackAndWhite) : nullptr);
    return blackAndWhite ? blackAndWhite->CreateUncompressedBitmap(0, 0) : nullptr;
}

}  // namespace

QORPixelImage* CreatePixelImageFromRep(QORDialog* parent, QORRep* rep, int width, int height,
                                       QORVizDisplayContext* context) {
    if (!parent || !rep || width < 1 || height < 1)
        return nullptr;
    auto* const viewer = new QOR2DViewer(parent, "viewer", QORDlgFrameUntitled, width, height);
    viewer->SetGraduatedBackground(0);
    viewer->SetBackgroundColor(1, 1, 1, 1);
    viewer->SetVisibility(QORDlgHidden);
    Show(*viewer, rep, width, height);

    auto* const image = new QORPixelImage(width, height, QORPixelFormat::Rgb);
    if (const auto support = QORAdopt(createSupport(viewer->GetSupport(), *image))) {
        if (context)
            support->SetDisplayContext(context);
        support->Draw();
    }

    // The rep belongs to the caller, and from NewBitmap it may be a local line, so it leaves the
    // viewer before that is destroyed. Show may have added it as flat or as solid, hence both
    // viewpoints.
    viewer->GetMain2DViewpoint().RemoveRep(rep);
    viewer->GetMain3DViewpoint().RemoveRep(rep);
    // Nobody else knows this viewer, and dozens may be made before the application is next idle.
    viewer->DestroyNow();
    return image;
}

QORLineTypeCache* QORLineTypeCache::LineTypeCache = nullptr;

QORLineTypeCache* QORLineTypeCache::GetLineTypeCache() {
    // The constructor stores the new object in LineTypeCache, so nothing needs assigning here.
    return LineTypeCache ? LineTypeCache : new QORLineTypeCache;
}

QORLineTypeCache::QORLineTypeCache() {
    LineTypeCache = this;
}

QORLineTypeCache::~QORLineTypeCache() {
    // A cache made later may have taken the place, and must stay reachable when an older one goes.
    if (LineTypeCache == this)
        LineTypeCache = nullptr;
}

unsigned char* QORLineTypeCache::GetLineTypeBitmap(QORDialog* dialog, int lineType, QORRep* rep) {
    return GetLineTypeBitmapFromDisplayContext(dialog, lineType, nullptr, rep);
}

unsigned char* QORLineTypeCache::GetLineTypeBitmapFromDisplayContext(QORDialog* dialog, int lineType,
                                                                     QORVizDisplayContext* context, QORRep* rep) {
    // Without this test the lookup below would add an empty list for a context although nothing
    // can be drawn.
    if (context && !dialog && !m_byContext.contains(context))
        return nullptr;
    return GetLineTypeBitmapFromList(dialog, lineType, context ? m_byContext[context] : m_default, rep, context);
}

void QORLineTypeCache::UpdateAllLinesFromDisplayContext(QORDialog* dialog, QORVizDisplayContext* context) {
    for (int lineType = 1; context && lineType <= kLastLineType; ++lineType)
        GetLineTypeBitmapFromDisplayContext(dialog, lineType, context);
}

void QORLineTypeCache::DeleteLineTypeBitmap(int lineType) {
    DeleteLineTypeBitmapFromList(m_default, lineType);
}

void QORLineTypeCache::DeleteLineTypeBitmapFromDisplayContext(QORVizDisplayContext* context, int lineType) {
    if (!context) {
        // A null context stands for every context: their lists are emptied whatever lineType says,
        // while m_default stays as it is.
        for (auto& [anyContext, bitmaps] : m_byContext)
            bitmaps.clear();
    } else if (const auto found = m_byContext.find(context); found != m_byContext.end()) {
        DeleteLineTypeBitmapFromList(found->second, lineType);
    }
}

unsigned char* QORLineTypeCache::GetLineTypeBitmapFromList(QORDialog* dialog, int lineType, Bitmaps& bitmaps,
                                                           QORRep* rep, QORVizDisplayContext* context) {
    if (const auto found = bitmaps.find(lineType); found != bitmaps.end())
        return found->second.get();
    if (!dialog)
        return nullptr;
    // The line type alone is the key, so rep matters only to the call that makes the bitmap. A
    // null from NewBitmap is stored too, and given again until the entry is deleted.
    return bitmaps.emplace(lineType, NewBitmap(*dialog, lineType, rep, context)).first->second.get();
}

void QORLineTypeCache::DeleteLineTypeBitmapFromList(Bitmaps& bitmaps, int lineType) {
    // A negative line type stands for all of them.
    if (lineType < 0)
        bitmaps.clear();
    else
        bitmaps.erase(lineType);
}
