/*
 * Captures user events of two dials into a file, replays them into newly created dials and checks
 * that each one gets its own. The fixture's constructor does the capture, so each test starts with
 * the same file of three events and builds only the commands it needs. The remaining tests damage
 * the file or leave commands out, and expect an error instead of a partial success.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "qor/commands/QORCommand.h"
#include "qor/commands/QORRecord.h"
#include "qor/system/QORMarshal.h"

namespace {

class Turn : public QORNotification {
    QOR_DECLARE_CLASS(Turn)

public:
    int angle = 0;
};
QOR_IMPLEMENT_CLASS(Turn, QORNotification)

class Dial : public QORCommand {
public:
    explicit Dial(QORCommand* father) : QORCommand(father, "dial") { EnableRecording(); }

    void UserTurn(int angle) {
        Turn turn;
        turn.angle = angle;
        // Outside a capture there may be no main record to save to, so the check has to come
        // first. The event lives on the stack and is valid only during the call.
        if (IsCapture())
            QORRecord::GetMain()->SaveState(this, &turn);
    }

    int SaveState(QORNotification* event, QORMarshal& stream) override {
        // Two values are written, but RestoreState reads back only the angle. The unread 0.5 must
        // not shift the reading of the next event.
        stream << static_cast<Turn*>(event)->angle << 0.5f;
        return RecordDone;
    }

    int RestoreState(QORNotification* record, QORMarshal& stream) override {
        // Anything but a Turn during a replay is turned down and leaves the list untouched.
        if (!IsReplay() || std::string(record->IsA()) != "Turn")
            return RecordNotRestored;
        stream >> replayed.emplace_back();
        return RecordDone;
    }

    std::vector<int> replayed;
};

class Record : public testing::Test {
protected:
    Record() {
        // These commands die with the constructor, so a replay cannot rely on their addresses. It
        // has to find the new ones by their place in the tree.
        QORCommand panel(nullptr, "panel");
        Dial first(&panel), second(&panel);
        QORRecord capture;
        capture.SetSoftwareRecordLevel("DialLevel", 3);
        EXPECT_TRUE(capture.StartCapture(file));
        second.UserTurn(10);
        first.UserTurn(20);
        second.UserTurn(30);
    }
    ~Record() override { std::filesystem::remove(file); }

    // The process number keeps test runs at the same time from sharing a file.
    const std::filesystem::path file = testing::TempDir() + "input" + std::to_string(getpid()) + ".record";
    QORRecord record;
    QORCommand panel{nullptr, "panel"};
};

TEST_F(Record, EachEventReachesItsOwnCommandInAnotherRun) {
    // All three have the same name. The stranger has no panel above it and must get nothing; the
    // other two are told apart by their order under the panel.
    Dial stranger(nullptr), first(&panel), second(&panel);
    ASSERT_TRUE(record.StartReplay(file));
    int level = 0;
    record.GetSoftwareRecordLevel("DialLevel", &level);
    EXPECT_EQ(level, 3);

    EXPECT_TRUE(record.ReplayAll()) << record.GetError();
    EXPECT_EQ(first.replayed, std::vector({20}));
    EXPECT_EQ(second.replayed, std::vector({10, 30}));
    EXPECT_TRUE(stranger.replayed.empty());
    EXPECT_EQ(QORRecord::GetMain(), nullptr);
}

TEST_F(Record, AMissingCommandOrFileIsAnError) {
    // No dial exists here, so the replay has to fail and name the path it looked for.
    EXPECT_FALSE(record.StartReplay(file) && record.ReplayAll());
    EXPECT_NE(record.GetError().find("/panel/dial"), std::string::npos);
    EXPECT_FALSE(record.StartCapture(file / "below a file"));
    EXPECT_FALSE(QORCommand::IsCapture());
}

TEST_F(Record, AFileThatIsCutAnywhereButBetweenEventsIsAnError) {
    std::multiset<std::size_t> eventsOfGoodReplays;
    // Tries every length from one byte short down to 0. Only cuts right before the first, second
    // or third event may replay, giving 0, 1 and 2 events. The multiset would also reveal a second
    // good cut with the same number.
    for (auto size = std::filesystem::file_size(file); size-- > 0;) {
        std::filesystem::resize_file(file, size);
        Dial first(&panel), second(&panel);
        if (record.StartReplay(file) && record.ReplayAll())
            eventsOfGoodReplays.insert(first.replayed.size() + second.replayed.size());
    }
    EXPECT_EQ(eventsOfGoodReplays, std::multiset<std::size_t>({0, 1, 2}));
}

TEST_F(Record, AHugeLengthIsNotBelieved) {
    // Four bytes with all bits set follow the last event, where another would begin. They must be
    // reported as damage, not taken as a size to read.
    std::ofstream(file, std::ios::app) << "\xff\xff\xff\xff";
    Dial first(&panel), second(&panel);
    EXPECT_FALSE(record.StartReplay(file) && record.ReplayAll());
    EXPECT_NE(record.GetError().find("damaged"), std::string::npos);
}

}  // namespace
