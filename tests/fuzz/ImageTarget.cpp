/*
 * Hands arbitrary bytes to the image reader and checks what it accepts: an image must have a width
 * and a height above zero, and its last pixel must be readable. Bytes that give no image are
 * merely refused. The seeds are small files put together here by hand.
 */
#include "qor/scene/QORPixelImage.h"
#include "qor/system/QORRef.h"
#include "tests/fuzz/Target.h"

namespace qor::fuzz {
namespace {

using namespace std::literals;

/// 3 x 2 pixels. The filling serves as the palette and as the pixels.
std::string Bmp(char bits, char compression = 0) {
    // The 54 bytes of header and these 12 make 66, the number written at offset 10; the 24 after
    // them suffice for 3 x 2 pixels of 4 bytes.
    std::string file = "BM" + std::string(52, '\0') + "\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0"s + std::string(24, '\1');
    const std::pair<int, char> fields[] = {{10, 66},   {14, 40},          {18, 3}, {22, 2},
                                           {28, bits}, {30, compression}, {46, 2}};
    for (const auto& [offset, value] : fields)
        file[offset] = value;
    return file;
}

/// 3 x 1 pixels of two channels.
std::string Rgb(bool coded, const std::string& body) {
    std::string header = "\1\xDA"s + char(coded) + "\1\0\3\0\3\0\1\0\2"s;
    header.resize(512);
    return header + body;
}

class Images : public Target {
    std::vector<std::string> Seeds() override {
        const std::string runs = "\0\0\2\x10\0\0\2\x12\0\0\0\2\0\0\0\5"s + "\3a\x82xy\1z";
        return {Bmp(1), Bmp(4), Bmp(8), Bmp(24), Bmp(32), Bmp(32, 3), Rgb(false, "abcdef"), Rgb(true, runs)};
    }

    bool Read(std::string_view bytes) override {
        const auto image = QORAdopt(
            QORPixelImage::CreateFromBytes({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}));
        if (!image)
            return false;
        Require(image->GetWidth() > 0 && image->GetHeight() > 0, "an image has pixels");
        image->GetPixel(image->GetWidth() - 1, image->GetHeight() - 1);
        return true;
    }
};

const Registration<Images> images("images");

}  // namespace
}  // namespace qor::fuzz
