/*
 * Checks the pictures drawn from reps, the cache of line type bitmaps, and which cache the static
 * pointer of the library names. The fixture saves that pointer and then builds a cache of its own,
 * which takes the pointer over; the destructor puts the saved one back. Dots turns a bitmap into
 * text, so that it can be compared with a pattern.
 */
#include <algorithm>
#include <string>

#include "qor/reps/QOR3DSimpleSphereRep.h"
#include "qor/reps/QORLineTypeCache.h"
#include "qor/scene/QOR2DLineRep.h"
#include "tests/support/Shapes.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

class LineTypes : public testing::Test {
protected:
    ~LineTypes() override { QORLineTypeCache::LineTypeCache = ofTheLibrary; }

    /// The dots of all rows that have any, as "##..".
    static std::string Dots(const unsigned char* bitmap) {
        // A null bitmap gives an empty string. A row takes 7 bytes with the lowest bit leftmost,
        // so x = 10 reads bit 2 of byte 1.
        std::string dots;
        for (int row = 0; bitmap && row < QORLineTypeCache::kBitmapHeight; ++row, bitmap += 7) {
            std::string line;
            for (int x = 0; x < QORLineTypeCache::kBitmapWidth; ++x)
                line += bitmap[x / 8] >> x % 8 & 1 ? '#' : '.';
            if (line.find('#') != line.npos)
                dots += line;
        }
        return dots;
    }

    // The two addresses serve as distinct keys; behind them is an int, not a display context.
    QORVizDisplayContext* Context(int number) { return reinterpret_cast<QORVizDisplayContext*>(&keys[number]); }

    Desk<> desk;
    QORDialog* const dialog = desk.document.Get();
    // Must stay above cache: members are built in order, and building cache changes the static
    // pointer.
    QORLineTypeCache* const ofTheLibrary = QORLineTypeCache::LineTypeCache;
    QORLineTypeCache cache;
    int keys[2] = {};
};

TEST_F(LineTypes, APictureShowsARepOfEitherKindOnWhiteAndLeavesNoTrace) {
    QOR3DSimpleSphereRep sphere({100, 0, 0}, 7, 16);
    sphere.SetColorRGBA(255, 0, 0);
    const auto image = QORAdopt(CreatePixelImageFromRep(dialog, &sphere, 60, 40, nullptr));
    EXPECT_TRUE(IsShadeOf(image->GetPixel(30, 20), kRed));
    // This point is 16 pixels from the centre, so the sphere of radius 7 has been scaled up to the
    // picture.
    EXPECT_TRUE(IsShadeOf(image->GetPixel(30, 4), kRed));
    EXPECT_EQ(image->GetPixel(5, 20), kWhite);
    EXPECT_EQ(sphere.GetNbParents(), 0);
    EXPECT_EQ(dialog->Find<QOR2DViewer>("viewer"), nullptr);

    QOR2DLineRep line({10.5f, 0}, {10.5f, 20});
    line.SetColorRGBA(0, 0, 255);
    const Picture flat(*QORAdopt(CreatePixelImageFromRep(dialog, &line, 60, 40, Context(0))));
    // A flat rep keeps its scale and y runs upwards: the line covers about 20 pixels, and row 30
    // of 40 lies halfway along it.
    EXPECT_EQ(flat.At(10, 30), kBlue);
    EXPECT_NEAR(flat.Count(kBlue), 20, 1);

    EXPECT_EQ(CreatePixelImageFromRep(dialog, &line, 0, 40, nullptr), nullptr);
    EXPECT_EQ(CreatePixelImageFromRep(nullptr, &line, 60, 40, nullptr), nullptr);
}

TEST_F(LineTypes, AContextGetsOneLineInThePatternOfEachType) {
    cache.UpdateAllLinesFromDisplayContext(dialog, Context(0));
    const auto dotsOf = [&](int type) {
        return Dots(cache.GetLineTypeBitmapFromDisplayContext(nullptr, type, Context(0)));
    };
    EXPECT_EQ(dotsOf(0), "");
    for (int type = 1; type <= 63; ++type) {
        const auto [pattern, repeat] = desk.viewer.GetLinetypeTable()[type];
        std::string expected;
        // Each of the 16 pattern bits spans repeat dots: with repeat 2, x = 5 takes bit 2 and x =
        // 32 starts again at bit 0. As Dots joins its rows, equality also means that a single row
        // has dots.
        for (int x = 0; x < QORLineTypeCache::kBitmapWidth; ++x)
            expected += pattern >> x / repeat % 16 & 1 ? '#' : '.';
        EXPECT_EQ(dotsOf(type), expected) << type;
    }
}

TEST_F(LineTypes, BitmapsStayUntilTheyAreDeleted) {
    const auto cached = [&](int type, QORVizDisplayContext* context) {
        // Without a dialog the call only looks up what is stored, so asking does not create a
        // bitmap.
        return cache.GetLineTypeBitmapFromDisplayContext(nullptr, type, context);
    };
    EXPECT_EQ(cached(2, nullptr), nullptr);
    QOR2DLineRep shorter({0, 8}, {10, 8});
    shorter.SetColorRGBA(0, 0, 0);
    const unsigned char* const bitmap = cache.GetLineTypeBitmap(dialog, 2, &shorter);
    EXPECT_NEAR(std::ranges::count(Dots(bitmap), '#'), 10, 1);
    EXPECT_EQ(cache.GetLineTypeBitmap(dialog, 2), bitmap);
    for (QORVizDisplayContext* context : {Context(0), Context(1)}) {
        cache.GetLineTypeBitmapFromDisplayContext(dialog, 2, context);
        cache.GetLineTypeBitmapFromDisplayContext(dialog, 3, context);
    }

    cache.DeleteLineTypeBitmapFromDisplayContext(Context(0), 2);
    EXPECT_FALSE(cached(2, Context(0)));
    EXPECT_TRUE(cached(3, Context(0)) && cached(2, Context(1)));
    // A null context clears the bitmaps of both contexts whatever the type, here one that was
    // never asked for. The bitmap made without a context stays.
    cache.DeleteLineTypeBitmapFromDisplayContext(nullptr, 5);
    EXPECT_FALSE(cached(3, Context(0)) || cached(2, Context(1)));
    EXPECT_EQ(cached(2, nullptr), bitmap);
    cache.DeleteLineTypeBitmap(-1);
    EXPECT_FALSE(cached(2, nullptr));
}

TEST_F(LineTypes, ADestroyedCacheIsNeverHandedOut) {
    EXPECT_NE(ofTheLibrary, nullptr);
    EXPECT_EQ(QORLineTypeCache::GetLineTypeCache(), &cache);
    // The newer cache takes the pointer over, and its end leaves null rather than the cache of the
    // fixture. The next request therefore makes another one, which this test has to own.
    QORMake<QORLineTypeCache>().Reset();
    EXPECT_EQ(QORLineTypeCache::LineTypeCache, nullptr);
    const auto made = QORAdopt(QORLineTypeCache::GetLineTypeCache());
    EXPECT_EQ(QORLineTypeCache::LineTypeCache, made.Get());
}

}  // namespace
}  // namespace qor::test
