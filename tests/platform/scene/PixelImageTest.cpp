/*
 * Reads, writes, turns and converts pixel images, all measured against one sample of three by two
 * pixels. The helpers spell out that sample byte by byte as a paletted BMP and as a plain and a
 * run-length coded RGB file; the tests decode them whole, cut short and with single bytes changed.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "qor/scene/QORPixelImage.h"
#include "tests/support/Environment.h"
#include "tests/support/Picture.h"
#include "tests/support/Shapes.h"

namespace qor::test {
namespace {

using File = std::vector<unsigned char>;

QORRef<QORPixelImage> Decoded(const File& file) {
    return QORAdopt(QORPixelImage::CreateFromBytes(file));
}

/// Three by two, red at the top left and green at the bottom right.
QORPixelImage Sample() {
    QORPixelImage image(3, 2, QORPixelFormat::Rgb);
    image.SetPixel(0, 0, kRed);
    image.SetPixel(2, 1, kGreen);
    return image;
}

/// The sample with four bits for a pixel, top row first.
File PalettedBmp() {
    // Pixels begin at byte 66, after 54 bytes of headers and three palette entries of four bytes.
    // The height is -2, stored as FE FF FF FF, which means that the top row comes first.
    File file = {'B', 'M', 0, 0, 0, 0, 0, 0,    0,    0,    66,   0, 0, 0, 40,
                 0,   0,   0, 3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 4};
    file.resize(54);
    file[46] = 3;
    // The palette is black, red and green, each as blue, green, red and a spare byte. The row 0x10
    // 0 reads as colours 1, 0, 0 and the row 0 0x20 as 0, 0, 2; each row is filled up to four
    // bytes.
    file.insert(file.end(), {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0x10, 0, 0, 0, 0, 0x20, 0, 0});
    return file;
}

File RgbHeader(unsigned char coded) {
    // Numbers have their high byte first: one byte per channel, three dimensions, width 3, height
    // 2 and three channels.
    File file = {0x01, 0xDA, coded, 1, 0, 3, 0, 3, 0, 2, 0, 3};
    file.resize(512);
    return file;
}

File PlainRgb() {
    File file = RgbHeader(0);
    // One channel after the other, each with its bottom row first, so the 255 for red is in the
    // second row and the one for green in the first.
    file.insert(file.end(), {0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    return file;
}

/// The four black rows share their run.
File CodedRgb() {
    File file = RgbHeader(1);
    // The data begin at 512 + 12 * 4 = 560, after six row starts and six lengths of four bytes
    // each.
    for (int number : {560, 562, 566, 560, 560, 560, /* and their lengths */ 2, 4, 4, 2, 2, 2})
        file.insert(file.end(), {0, 0, static_cast<unsigned char>(number >> 8), static_cast<unsigned char>(number)});
    // A count with the high bit set copies that many bytes, and one without it repeats the next
    // byte: 3, 0 gives three zeros, 0x83 copies 255, 0, 0, and 2, 0, 1, 255 gives 0, 0, 255.
    file.insert(file.end(), {3, 0, 0x83, 255, 0, 0, 2, 0, 1, 255});
    return file;
}

TEST(PixelImage, ReadsEachKindOfFileUpright) {
    for (const File& file : {PalettedBmp(), PlainRgb(), CodedRgb()}) {
        const auto image = Decoded(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(Picture(*image).CountDifferences(Picture(Sample())), 0);
    }
}

TEST(PixelImage, RefusesCutFilesAndSurvivesDamagedOnes) {
    for (const File& file : {PalettedBmp(), PlainRgb(), CodedRgb()}) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            EXPECT_FALSE(Decoded(File(file.begin(), file.begin() + long(at)))) << at;
            for (unsigned char value : {0x00, 0x7F, 0x80, 0xFF}) {
                File damaged = file;
                damaged[at] = value;
                // The result does not matter, since some changes still leave a readable image.
                // Decoding just has to come through.
                Decoded(damaged);
            }
        }
    }
}

TEST(PixelImage, IsWrittenFoundAlongTheGraphicPathAndReadBack) {
    const TempFolder folder;
    const ScopedEnv searchPath("QORGraphicPath", folder.Path().c_str());
    // Asked before the file exists, so the later success also shows that a miss is not remembered.
    EXPECT_EQ(QORGetImagePathName("sample.bmp"), "");
    ASSERT_TRUE(Sample().WriteBMP((folder / "sample.bmp").c_str()));
    // Fails because sample.bmp is a file and cannot hold another one.
    EXPECT_FALSE(Sample().WriteBMP((folder / "sample.bmp/below.bmp").c_str()));

    const std::string path = QORGetImagePathName("sample.bmp");
    EXPECT_EQ(Picture(*QORAdopt(ReadBMPPixelImage(path.c_str(), 1))).CountDifferences(Picture(Sample())), 0);
    EXPECT_EQ(ReadRGBPixelImage(path.c_str(), 1), nullptr);
}

TEST(PixelImage, TurnsAndChangesItsFormat) {
    EXPECT_EQ(QORAdopt(Sample().CreateRotatedImage(180))->GetPixel(2, 1), kRed);
    // A positive angle turns counterclockwise: red goes from the top left to the bottom left of an
    // image now two wide and three high.
    EXPECT_EQ(QORAdopt(Sample().CreateRotatedImage(90))->GetPixel(0, 2), kRed);
    EXPECT_EQ(QORAdopt(Sample().CreateRotatedImage(-90))->GetPixel(1, 0), kRed);

    const auto rgba = QORAdopt(Sample().Duplicate(QORPixelFormat::Rgba));
    // Bytes 8 to 11 are the third pixel in memory. It is the green one from the bottom right, so
    // the bottom row is stored first.
    EXPECT_THAT(File(rgba->GetPixels() + 8, rgba->GetPixels() + 12), testing::ElementsAre(0, 255, 0, 255));

    const auto bilevel = QORAdopt(Sample().Duplicate(QORPixelFormat::BlackAndWhite));
    const std::unique_ptr<unsigned char[]> bits(bilevel->CreateUncompressedBitmap(0, 0));
    // A set bit is a dark pixel, the lowest bit is the leftmost pixel, and the top row comes
    // first. Red counts as dark and green as bright, which clears the third bit of the second row.
    EXPECT_EQ(bits[0], 0b111);
    EXPECT_EQ(bits[1], 0b011);
}

}  // namespace
}  // namespace qor::test
