/*
 * Checks that QORMarshal gives back what was written, refuses cut data and false lengths, and that
 * a file can name the class restoring its contents. Values have to be read in the order they were
 * written. Blocks carry their length in the stream, so a reader can ask for it before providing
 * room.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "qor/system/QORMarshalBuffer.h"
#include "qor/system/QORMarshallableCorba.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

struct Record {
    int x = 0;
    unsigned char button = 0;
    std::array<float, 2> position{};
    std::string name;

    bool operator==(const Record&) const = default;

    void WriteTo(QORMarshal& stream) const {
        stream << &x << button;
        stream.Write(position.data(), sizeof position);
        stream.Write(name.data(), int(name.size()));
    }

    // Mirrors WriteTo step by step. The positions were written as one block of raw bytes, so they
    // are taken out as text and unpacked by a second streamer.
    bool ReadFrom(QORMarshal& stream) {
        stream >> &x >> button;
        const std::string block = stream.ReadText();
        QORStreamer(block.data(), block.size()) >> position[0] >> position[1];
        name = stream.ReadText();
        // Only the end is checked, so a failure in any earlier read has to last until here.
        return stream.IsGood();
    }
};

TEST(Marshal, ARecordComesBackWholeAndEveryCutIsNoticed) {
    const Record written{-7, 3, {1.5f, -2}, "wheel"};
    QORMarshal stream;
    written.WriteTo(stream);
    Record read;
    EXPECT_TRUE(read.ReadFrom(stream));
    EXPECT_EQ(read, written);
    EXPECT_TRUE(stream.IsAtEnd());

    // Tries every shorter prefix, from the empty one to the one lacking just its last byte.
    for (std::size_t size = 0; size < stream.Bytes().size(); ++size) {
        QORMarshal cut(stream.Bytes().substr(0, size));
        EXPECT_FALSE(Record().ReadFrom(cut)) << size;
    }
}

TEST(Marshal, NeverBelievesALengthOrOverrunsABuffer) {
    // Only the bytes of one int follow the claimed length, so 5 is already one too many where an
    // int has four bytes.
    for (const int claimed : {-1, 5, INT_MAX}) {
        QORMarshal stream;
        stream << claimed << 0;
        EXPECT_EQ(stream.ReadNextLength(), 0);
        EXPECT_FALSE(stream.IsGood());
    }

    QORMarshal stream;
    stream.Write("too long", 8);
    char block[4] = "abc";
    // The length goes in as the room available and comes out as the bytes read: 8 do not fit into
    // 4, so it becomes 0 and the block keeps its text.
    int length = sizeof block;
    EXPECT_FALSE(stream.Read(block, &length));
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(block, "abc");
    stream.Rewind();
    EXPECT_EQ(stream.ReadText(), "too long");
}

struct Gear : QORBaseUnknown {
    int teeth = 0;
};

class GearReader : public QORBaseUnknown {
    QOR_DECLARE_CLASS(GearReader)

public:
    QORBaseUnknown* UnMarshal(QORMarshalBuffer* buffer, QORBaseUnknown*, int) {
        // The caller owns the new object; the test below takes it over with QORAdopt.
        auto* gear = new Gear;
        *buffer >> gear->teeth;
        return gear;
    }
};

QOR_IMPLEMENT_CODE_EXTENSION(GearReader, QORBaseUnknown, Gear)
QOR_BIND(QORMarshallableCorba, GearReader)

TEST(Marshal, AFileNamesTheClassThatRestoresIt) {
    const TempFolder folder;
    const std::string file = folder / "controller";
    EXPECT_EQ(OpenMarshalBuffer(file.c_str(), "rb"), nullptr);

    QORMarshalBuffer* out = OpenMarshalBuffer(file.c_str(), "wb");
    out->Write("Gear", 4);
    *out << 17;
    CleanMarshalling(out);
    CloseMarshalBuffer(out);

    QORMarshalBuffer* in = OpenMarshalBuffer(file.c_str(), "rb");
    // Without a destination the call returns the length of the next block and leaves it unread, so
    // the string is made four characters long before the second call fills it.
    std::string name(ImportMarshalBuffer(in), ' ');
    EXPECT_EQ(ImportMarshalBuffer(in, name.data(), int(name.size())), 4);
    CleanMarshalling(in);
    const auto gear = QORAdopt(QORMarshallableCorba::ForClass(name.c_str())->UnMarshal(in, nullptr, 0));
    EXPECT_EQ(static_cast<Gear&>(*gear).teeth, 17);
    EXPECT_FALSE(QORMarshallableCorba::ForClass("Unknown"));
    EXPECT_EQ(ImportMarshalBuffer(in), -1);
    CloseMarshalBuffer(in);

    const ErrorCapture errors;
    // The path runs through a plain file, so it cannot be opened for writing; one message is
    // expected, and closing the result must still be accepted.
    CloseMarshalBuffer(OpenMarshalBuffer((file + "/below").c_str(), "wb"));
    EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace qor::test
