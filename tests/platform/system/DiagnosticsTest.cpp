/*
 * Checks traces, the abend report and change records through the text or records they produce. A
 * TraceCapture switches a trace on for its scope and collects what is printed, while a ScopedEnv
 * sets the request that traces read from the environment. The report is built from the Info
 * objects alive at that moment, and change records go to a manager looked up by its name.
 */
#include <gmock/gmock.h>

#include <thread>

#include "qor/system/QORAbendInfo.h"
#include "qor/system/QORChangeManager.h"
#include "qor/system/QORSettingNotif.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

TEST(Traces, PrintOnlyWhileOnAndKeepEveryOpenersFlag) {
    // The trace writes to these flags after traopen has returned, so they are static. Starting at
    // -1 makes the 0 written on opening visible.
    static int first = -1, second = -1;
    QORTrace* trace = traopen("Shared", 0, &first, "STDERR", 300, "A trace");
    EXPECT_EQ(first, 0);
    {
        const TraceCapture capture("Shared", 2);
        EXPECT_EQ(traopen("Shared", 0, &second), trace);
        traprint(trace, 1, "one ");
        traprint(trace, 2, "two\n");
        // Level 3 lies above the captured level 2, so this is left out; the two calls after it
        // cover a trace that is off and a null one.
        traprint(trace, 3, "three");
        traprint(traopen("Another"), 1, "off");
        traprint(nullptr, 1, "never opened");
        EXPECT_EQ(capture.Text(), "one two\n");
        EXPECT_EQ(std::tuple(first, second), std::tuple(1, 1));
    }
    EXPECT_EQ(std::tuple(first, second), std::tuple(0, 0));
}

TEST(Traces, AreSwitchedOnByTheEnvironment) {
    // The star covers names not listed, so Unnamed is on at level 1. A name without a number is on
    // even at level 3, and Muted:0 wins over the star.
    const ScopedEnv request("QOR_TRACE", "*:1,Whole,Partly:2,Muted:0");
    EXPECT_TRUE(traopen("Whole")->IsActive(3));
    EXPECT_TRUE(traopen("Partly")->IsActive(2));
    EXPECT_FALSE(traopen("Partly")->IsActive(3));
    EXPECT_TRUE(traopen("Unnamed")->IsActive(1));
    EXPECT_FALSE(traopen("Muted")->IsActive());
}

TEST(Traces, NoFormatMisreadsItsArguments) {
    const auto printed = [](const char* format, auto... arguments) {
        const TraceCapture capture("Formats");
        traprint(traopen("Formats"), 1, format, arguments...);
        return capture.Text();
    };
    // The address needs more than 32 bits, so a %x that read only an unsigned int would lose its
    // upper digits.
    const auto* object = reinterpret_cast<const int*>(0x7F12'3456'78A0);
    EXPECT_EQ(printed("%s (0x%x) %p", "Box", object, object), "Box (0x7f12345678a0) 0x7f12345678a0");
    EXPECT_EQ(printed("%03d|%-3s|%.2f|%c|%lu%%", 7, std::string("a"), 1.5f, 'z', 9UL), "007|a  |1.50|z|9%");
    EXPECT_EQ(printed("%x %d", -1, -1), "ffffffff -1");
    // Each argument is printed by its own type where the letter does not fit: 5 under %s gives
    // "5", and 1 under %n is printed instead of being used as an address.
    EXPECT_EQ(printed("%s %s %d %n", 5, static_cast<const char*>(nullptr), 2.5, 1), "5 (null) 2.5 1");
    // A placeholder without an argument stays in the text, as does a percent sign at the end.
    EXPECT_EQ(printed("%d %s 50%", 1), "1 %s 50%");
}

TEST(Traces, LoseNothingBetweenThreads) {
    const TraceCapture capture("Threads");
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            for (int line = 0; line < 500; ++line)
                traprint(traopen("Threads"), 1, "%04d\n", line);
        });
    // Destroying a jthread joins it, so every line has been printed before the text is read.
    threads.clear();
    // Numbers below 500 take four digits plus a newline, so four threads of 500 lines make 10,000
    // characters.
    EXPECT_EQ(capture.Text().size(), 4 * 500 * 5u);
}

TEST(CrashReport, ShowsTheNewestLivingTextsOfASlot) {
    struct Info : QORAbendInfo {
        explicit Info(const char* information) : QORAbendInfo(40), text(information) {}
        const char* GetInformation() const override { return text; }
        const char* text;
    };
    // The 2 limits how many texts are shown. A null text takes no place, so silent does not push
    // out second, and once third is gone first comes back. Texts appear oldest first.
    QORAbendInfo::SetInformationSpecs(40, "MODEL", 2, 1);
    const Info first("first"), second("second"), silent(nullptr);
    {
        const Info third("third");
        EXPECT_EQ(QORAbendInfo::Report(), "--- MODEL ---\nsecond\nthird\n");
    }
    EXPECT_EQ(QORAbendInfo::Report(), "--- MODEL ---\nfirst\nsecond\n");
    // With 0 as the last argument the slot vanishes from the report, heading included, though its
    // objects still live.
    QORAbendInfo::SetInformationSpecs(40, "MODEL", 2, 0);
    EXPECT_EQ(QORAbendInfo::Report(), "");
}

TEST(ChangeRecords, ReachTheManagerOnceAndOnlyWhileItLives) {
    struct Journal : QORChangeManager {
        Journal() : QORChangeManager("Journal") {}
        bool Register(std::string_view, const void*) override { return true; }
        void Unregister(std::string_view, const void*) override {}
        void Commit(const QORChangeRecord& record) override { records.push_back(record.Fields()); }
        std::vector<std::vector<QORChangeRecord::Field>> records;
    };
    const auto produce = [this] {
        QORSettingNotif notification("Changed");
        QORChangeRecord record(QORChangeManager::Find("Journal"), "Steps", this);
        // Setting depth again replaces its value in place, so the record has two fields, with
        // depth still first and equal to 2.
        record.SetInt("depth", 1).SetNotification("notification", &notification).SetInt("depth", 2).Commit();
        // A field set after Commit must neither reach the journal nor cause a second commit when
        // the record ends.
        record.SetText("late", "dropped");
    };
    {
        Journal journal;
        produce();
        ASSERT_THAT(journal.records, testing::ElementsAre(testing::SizeIs(2)));
        EXPECT_EQ(std::get<int>(journal.records[0][0].value), 2);
        EXPECT_EQ(std::get<QORChangeRecord::Notification>(journal.records[0][1].value).className, "QORSettingNotif");
    }
    EXPECT_EQ(QORChangeManager::Find("Journal"), nullptr);
    // Find now gives null, so the record has no manager and the same chain of calls must pass
    // without one.
    produce();
}

}  // namespace
}  // namespace qor::test
