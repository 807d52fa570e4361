/*
 * These tests write, save, reload and read settings through repositories named "Test", with one
 * folder for the user's files and one for the administrator's. Most tests put a file in place or
 * save one, call Restart to drop what is only in memory, and then compare the values, the files
 * and the reported errors. The later tests add subscribers and a controller that work on the same
 * repository. Damaged or oversized files must be set aside whole, and a value that does not fit
 * must leave the caller's default alone.
 */
#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "qor/system/QORISysSettingController.h"
#include "qor/system/QORSettingInfo.h"
#include "qor/system/QORSettingNotif.h"
#include "qor/system/QORSysPreferenceRepository.h"
#include "qor/system/QORSysSettingController.h"
#include "tests/platform/system/PeakAllocation.h"
#include "tests/support/Capture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
constexpr int kFailed = QORSettingRepository::kFailed;
// Stays in the variable when ReadSetting does not write to it. No test stores this number, so it
// cannot be mistaken for a value that was read.
constexpr int kAbsent = -999;
// The most that a settings file may hold, as the guide says.
constexpr std::size_t kLargestFile = 1 << 20;

class Settings : public testing::Test {
protected:
    // Stands in for a new start of the program: what was written but not saved is gone afterwards.
    static void Restart() { QORSettingRepository::ReloadAll(); }

    int Write(const char* key, int value) { return repository.WriteSetting(key, &value); }
    // Drops the result of ReadSetting, so a missing key, a value of another kind and a failed read
    // all come back as kAbsent.
    int Read(const char* key) const {
        int value = kAbsent;
        repository.ReadSetting(key, &value);
        return value;
    }

    const ErrorCapture errors;
    const FreshSettings folders;
    // Fetched after the folders are set up, and not owned here. The tests go on using this
    // reference after Restart, so a reload must fill the same object again.
    QORSettingRepository& repository = *QORSettingRepository::GetRepository("Test", 0, 1, nullptr);
};

TEST_F(Settings, WhatWasSavedSurvivesARestartExactly) {
    // unsigned(-111) is 4294967185. Read as an int further down, the same 32 bits must give -111
    // again.
    const unsigned other[] = {unsigned(-111), 0};
    // 0.1f has no exact short decimal form, and the maximum is the edge of the range, so both show
    // digits lost in the file.
    const float reals[] = {0.1f, std::numeric_limits<float>::max()};
    const QORUnicodeString texts[] = {"Bleu \"ciel\" # é\n\\", ""};
    repository.WriteSetting("Other", other, 2);
    repository.WriteSetting("a key = odd", reals, 2);
    // The key is also the word that begins a lock line in a settings file, so the saved form must
    // keep the two apart.
    repository.WriteSetting("lock", texts, 2);
    ASSERT_EQ(repository.SaveRepository(nullptr), S_OK);
    Write("Unsaved", 1);
    Restart();

    unsigned otherRead[] = {1, 1, 1};
    float realsRead[2];
    QORUnicodeString textsRead[] = {"x", "x"};
    // There is room for three values but two are stored: the call returns 2 and the third element
    // keeps its 1.
    EXPECT_EQ(repository.ReadSetting("Other", otherRead, 3), 2);
    EXPECT_THAT(otherRead, ElementsAre(other[0], 0, 1));
    EXPECT_EQ(repository.ReadSetting("a key = odd", realsRead, 2), 2);
    EXPECT_THAT(realsRead, testing::ElementsAreArray(reals));
    EXPECT_EQ(repository.ReadSetting("lock", textsRead, 2), 2);
    EXPECT_THAT(textsRead, testing::ElementsAreArray(texts));
    EXPECT_EQ(Read("Other"), -111);
    // Keys are told apart by case, so "other" is not "Other". The last two hold texts and reals,
    // which are not converted to an integer.
    for (const char* key : {"Unsaved", "other", "lock", "a key = odd"})
        EXPECT_EQ(Read(key), kAbsent) << key;
}

TEST_F(Settings, PreferencesAreKeptApartAndForgetDeletedKeys) {
    auto& preferences = *QORSysPreferenceRepository::GetPreferenceRepository("Test");
    int page = 2;
    preferences.WriteSetting("Page", &page);
    preferences.WriteSetting("Stale", &page);
    preferences.DeleteSetting("Stale");
    preferences.SaveRepository();
    Restart();
    EXPECT_EQ(preferences.ReadSetting("Page", &page), 1);
    EXPECT_EQ(preferences.ReadSetting("Stale", &page), kFailed);
    // Both repositories are called "Test", yet the page saved as a preference does not show up
    // among the settings.
    EXPECT_EQ(Read("Page"), kAbsent);
    // A name that would lead out of the folder gets no repository at all.
    EXPECT_EQ(QORSettingRepository::GetRepository("../Test"), nullptr);
}

TEST_F(Settings, EveryDamagedFileIsReportedAndKept) {
    // The faults are a number with a letter after it, a text without its end, and bytes that are
    // no settings at all. An earlier file that was set aside is not overwritten: the next one gets
    // a 2, then a 3.
    const std::pair<const char*, const char*> files[] = {
        {"Test.settings.damaged", "A = integer 1\nB = integer 2x\n"},
        {"Test.settings.damaged2", "A = integer 1\nB = text \"cut sho"},
        {"Test.settings.damaged3", "\x89PNG\r\n"},
    };
    for (const auto& [aside, content] : files) {
        folders.user.Write("Test.settings", content);
        Restart();
        EXPECT_EQ(Read("A"), kAbsent);
        // Saving writes a new Test.settings, and must not touch the content that was set aside.
        EXPECT_EQ(repository.SaveRepository(), S_OK);
        EXPECT_EQ(folders.user.Read(aside), content);
    }
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("line 2"), HasSubstr("line 2"), HasSubstr(".damaged3")));
}

TEST_F(Settings, AFileLargerThanTheBoundIsSetAsideAsADamagedOneIs) {
    const std::string head = "A = integer 1\n";
    // The head has 14 bytes, and the line ends bring the file to exactly 1 MiB, which is still
    // read. One more byte below makes the whole file unusable, although its first line is the
    // same.
    folders.user.Write("Test.settings", head + std::string(kLargestFile - head.size(), '\n'));
    Restart();
    EXPECT_EQ(Read("A"), 1);

    const std::string larger = head + std::string(kLargestFile - head.size() + 1, '\n');
    folders.user.Write("Test.settings", larger);
    Restart();
    EXPECT_EQ(Read("A"), kAbsent);
    EXPECT_EQ(folders.user.Read("Test.settings.damaged").size(), larger.size());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("larger than 1 MiB")));
}

TEST_F(Settings, ReadingAFileTakesAFewTimesItsSizeHoweverItIsCut) {
    std::string numbers;
    // Two bytes go in per round, so half a MiB of text holds 262144 numbers. At eight bytes each
    // they fill 2 MiB, and 4 MiB in two copies, which is where the factor of 8 comes from.
    while (numbers.size() < kLargestFile / 2)
        numbers += " 1";
    // The values of the last two stand twice in memory, as they were read and as they were committed. A value of two
    // bytes in the file takes eight as an integer.
    const struct {
        const char* cut;
        std::string content;
        std::size_t times;
    } files[] = {
        {"empty lines", std::string(kLargestFile, '\n'), 2},
        {"a long text",
         "A = text" + std::string(kLargestFile / 4, ' ') + '"' + std::string(kLargestFile / 2, 'a') + '"', 4},
        {"many numbers", "A = integer" + numbers, 8},
    };
    for (const auto& [cut, content, times] : files) {
        folders.user.Write("Test.settings", content);
        // Made after the content and the file, so the test's own copy is not counted.
        const PeakAllocation peak;
        Restart();
        EXPECT_LT(peak.Bytes(), times * content.size()) << cut;
    }
    EXPECT_THAT(errors.Messages(), testing::IsEmpty());
}

// Asks for two values and wants both untouched after the failure. For "real 2 inf" the 2 alone
// would fit, but it must not be written either.
template <class T>
bool KeepsTheDefault(const QORSettingRepository& repository) {
    T values[] = {T(kAbsent), T(kAbsent)};
    return repository.ReadSetting("A", values, 2) == kFailed && values[0] == T(kAbsent) && values[1] == T(kAbsent);
}

TEST_F(Settings, AValueThatDoesNotFitItsKindIsReportedOnceAndTheDefaultServes) {
    // The integers lie just outside what is accepted, or far beyond it: -2147483648 and 4294967295
    // still fit. 1e308 fits a double but not a float, whose largest value is about 3.4e38.
    const std::pair<const char*, bool (*)(const QORSettingRepository&)> misfits[] = {
        {"integer 9223372036854775807", KeepsTheDefault<int>},
        {"integer -2147483649", KeepsTheDefault<int>},
        {"integer 4294967296", KeepsTheDefault<unsigned>},
        {"integer -2147483649", KeepsTheDefault<unsigned>},
        {"real 1e308", KeepsTheDefault<float>},
        {"real nan", KeepsTheDefault<double>},
        {"real -inf", KeepsTheDefault<float>},
        {"real 2 inf", KeepsTheDefault<double>},
    };
    for (const auto& [values, keepsTheDefault] : misfits) {
        folders.user.Write("Test.settings", std::string("A = ") + values + '\n');
        Restart();
        EXPECT_TRUE(keepsTheDefault(repository)) << values;
        // The second read must fail like the first but stay quiet: sixteen reads give eight
        // messages.
        EXPECT_TRUE(keepsTheDefault(repository)) << values;
    }
    EXPECT_EQ(errors.Messages().size(), std::size(misfits));
    EXPECT_THAT(errors.Messages(), Each(HasSubstr("Test.settings")));

    const float infinite = std::numeric_limits<float>::infinity();
    // Infinity is refused on writing as well, so a saved file does not hold a value that reading
    // would reject.
    EXPECT_EQ(repository.WriteSetting("A", &infinite), kFailed);
    folders.user.Write("Test.settings", "A = real 1e308\nB = integer -2147483648 4294967295\n");
    Restart();
    double huge = 0;
    int fewest = 0;
    unsigned most[2] = {};
    EXPECT_EQ(repository.ReadSetting("A", &huge), 1);
    EXPECT_EQ(huge, 1e308);
    // Only one value is asked for, so the second, which is beyond an int, does no harm.
    EXPECT_EQ(repository.ReadSetting("B", &fewest), 1);
    EXPECT_EQ(fewest, std::numeric_limits<int>::min());
    // As unsigned values both fit: -2147483648 wraps to 2147483648, and 4294967295 is the maximum.
    EXPECT_EQ(repository.ReadSetting("B", most, 2), 2);
    EXPECT_EQ(most[1], std::numeric_limits<unsigned>::max());
}

TEST_F(Settings, GoToTheConfigurationFolderAndSayWhenTheyCannot) {
    // With this variable unset, XDG_CONFIG_HOME decides, and the settings go into a folder "qor"
    // below it.
    const ScopedEnv noOverride("QOR_SETTINGS_DIR", nullptr);
    const ScopedEnv config("XDG_CONFIG_HOME", folders.user.Path().c_str());
    // A plain file takes the name that the folder needs, so the folder cannot be made and saving
    // fails.
    const std::string obstacle = folders.user.Write("qor", "not a folder");
    Restart();
    Write("A", 1);
    EXPECT_EQ(repository.SaveRepository(), E_FAIL);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cannot be written")));

    std::filesystem::remove(obstacle);
    // The failed save has not lost the value: the same call now makes the folder and writes A.
    EXPECT_EQ(repository.SaveRepository(), S_OK);
    EXPECT_EQ(folders.user.Read("qor/Test.settings"), "\"A\" = integer 1\n");
}

TEST_F(Settings, RollbackReturnsToTheLastCommitOrSave) {
    Write("A", 1);
    // From here on a rollback gives A = 1 and no B, since B was first written after the commit.
    repository.Commit(0);
    Write("A", 2);
    Write("B", 2);
    repository.Rollback();
    EXPECT_EQ(std::pair(Read("A"), Read("B")), std::pair(1, kAbsent));

    Write("A", 3);
    repository.SaveRepository();
    // Saving commits too, so nothing is left to take back and A stays 3.
    repository.Rollback();
    EXPECT_EQ(Read("A"), 3);
}

TEST_F(Settings, TheAdministratorGivesDefaultsAndHasTheLastWordOnLockedKeys) {
    // A is only a default, so the user's 1 replaces the 10. Fixed is locked, so the 20 holds
    // against the user's 3, against writing and against unlocking.
    folders.admin.Write("Test.settings", "A = integer 10\nFixed = integer 20\nlock Fixed\n");
    folders.user.Write("Test.settings", "A = integer 1\nB = integer 2\nFixed = integer 3\n");
    Restart();
    EXPECT_EQ(Write("Fixed", 4), kFailed);
    EXPECT_EQ(repository.Unlock("Fixed"), E_FAIL);
    EXPECT_EQ(std::pair(Read("A"), Read("Fixed")), std::pair(1, 20));

    const char* keys[] = {"A"};
    // With keys given, only those lose the user's value: A falls back to 10 and B keeps its 2. The
    // call without keys drops them all, and B has no default to fall back to.
    repository.ResetToAdminValues(keys, 1);
    EXPECT_EQ(std::pair(Read("A"), Read("B")), std::pair(10, 2));
    repository.ResetToAdminValues();
    EXPECT_EQ(Read("B"), kAbsent);
}

TEST_F(Settings, SubscribersHearOfRealChangesOnly) {
    struct Listener : QORBaseUnknown {
        void OnModified(const char*, void*, QORNotification* notification, void*, int) {
            keys.push_back(static_cast<QORSettingNotif*>(notification)->GetKey());
        }
        std::vector<std::string> keys;
    } listener;
    AddCallback(&listener, &repository, QORSettingRepository::Repository_Modified(), &Listener::OnModified, nullptr);
    Write("LENGTH", 1);
    // Writing the value that is already there is no change, so this gives no notification.
    Write("LENGTH", 1);
    // Takes LENGTH back and gives one notification for the whole repository. The second rollback
    // finds nothing to undo and stays silent.
    repository.Rollback();
    repository.Rollback();
    EXPECT_THAT(listener.keys, ElementsAre("LENGTH", ""));
}

// Works on the repository "Test" like the fixture, so what one of them writes the other can read.
class UnitController : public QORSysSettingController {
    QOR_DECLARE_CLASS(UnitController)

public:
    UnitController() : QORSysSettingController("Test") {}

    HRESULT SetUnitLock(unsigned char on) { return on ? Lock("Unit") : Unlock("Unit"); }
    HRESULT GetUnitInfo(QORSettingInfo* info) {
        // Gives the info this getter, the setter and the controller, so that SetLock on the info
        // reaches SetUnitLock. The controller must therefore outlive the use of the info.
        QORSettingInfo::SetFunc(info, &UnitController::GetUnitInfo, &UnitController::SetUnitLock, this, "Unit");
        return GetInfo("Unit", info, 0);
    }
};

QOR_IMPLEMENT_CLASS(UnitController, QORSysSettingController)
QOR_BIND(QORISysSettingController, UnitController)

TEST_F(Settings, AnEditorLocksASettingThroughItsController) {
    UnitController controller;
    QORSettingInfo info;
    controller.GetUnitInfo(&info);
    // The test does not fetch the info again, so SetLock itself has to bring the fields checked
    // next up to date.
    EXPECT_EQ(info.SetLock(true), S_OK);
    EXPECT_EQ(info.locked, QORSettingInfo::Locked::ByUser);
    EXPECT_EQ(info.origin, QORSettingInfo::Origin::Default);
    Query<QORISysSettingController>(controller)->SaveRepository();
    Restart();

    const int unit = 2;
    // The lock came back from the saved file: no value is written while it holds, and one is after
    // unlocking.
    EXPECT_EQ(controller.WriteAttr("Unit", &unit, 1), 0);
    info.SetLock(false);
    EXPECT_EQ(controller.WriteAttr("Unit", &unit, 1), 1);
    EXPECT_EQ(Read("Unit"), 2);

    QORSysParamMap* head = nullptr;
    // Each element hooks itself to the list that starts at head, so the array is needed although
    // its name is not used again. It must live as long as the controller uses the list.
    [[maybe_unused]] QORSysParamMap parameters[] = {{"Unit", head}, {"Absent", head}, {"Angle", head}};
    controller.SetParamMap(head);
    Write("Angle", 30);
    std::ostringstream dump;
    controller.Dump(dump);
    // The order is that of the parameters, and "Absent" is left out because it has no value.
    EXPECT_EQ(dump.str(), "\"Unit\" = integer 2\n\"Angle\" = integer 30\n");
}

}  // namespace
}  // namespace qor::test
