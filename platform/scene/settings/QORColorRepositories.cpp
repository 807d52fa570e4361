#include "qor/scene/QORColorRepositories.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "qor/scene/QORColorSpaces.h"
#include "qor/system/QORSettingRepository.h"

namespace {

constexpr const char* kKey = "Colors";
constexpr int kFull = 255;
/// Not white, against which the light edges of a sunken swatch cannot be seen.
constexpr int kUndefinedGrey = 208;

QORSettingRepository& Basic() {
    return *QORSettingRepository::GetRepository("BasicColors");
}

QORSettingRepository& Custom() {
    return *QORSettingRepository::GetRepository("CustomColors");
}

/// Leaves `colors` as they are unless the repository holds a whole table.
template <int Width>
void Read(const QORSettingRepository& repository, int (*colors)[Width], int count) {
    std::vector<int> values(count * Width);
    if (repository.ReadSetting(kKey, values.data(), count * Width) != count * Width)
        return;
    for (int i = 0; i < count * Width; ++i)
        colors[i / Width][i % Width] = std::clamp(values[i], 0, kFull);
}

template <int Width>
void Write(QORSettingRepository& repository, const int (*colors)[Width], int count) {
    std::vector<int> values(count * Width);
    std::memcpy(values.data(), colors, values.size() * sizeof(int));
    repository.WriteSetting(kKey, values.data(), count * Width);
}

/// Seven hues from light to dark, and a last column from white to black.
void FillWithFactoryColors(int (*colors)[3]) {
    constexpr float kHuesInDegrees[] = {0, 30, 60, 120, 180, 240, 300};
    constexpr float kLuminances[] = {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f};

    int grey = kFull;
    for (float luminance : kLuminances) {
        for (float hue : kHuesInDegrees) {
            int* color = *colors++;
            QORConvertFloatHSLToIntRGB(hue / 360.f, 1.f, luminance, &color[0], &color[1], &color[2]);
        }
        std::fill_n(*colors++, 3, grey);
        grey -= kFull / 5;
    }
}

}  // namespace

void QORGetBasicColors(int colors[kQORBasicColorCount][3]) {
    FillWithFactoryColors(colors);
    Read(Basic(), colors, kQORBasicColorCount);
}

void QORSetBasicColors(const int colors[kQORBasicColorCount][3]) {
    Write(Basic(), colors, kQORBasicColorCount);
}

void QORSaveBasicColorsRepository() {
    Basic().SaveRepository();
}

void QORCommitBasicColorsRepository() {
    Basic().Commit();
}

void QORRollbackBasicColorsRepository() {
    Basic().Rollback();
}

void QORGetCustomColors(int colors[kQORCustomColorCount][4]) {
    for (int i = 0; i < kQORCustomColorCount; ++i) {
        std::fill_n(colors[i], 3, kUndefinedGrey);
        colors[i][3] = 0;
    }
    Read(Custom(), colors, kQORCustomColorCount);
}

void QORSetCustomColors(const int colors[kQORCustomColorCount][4]) {
    Write(Custom(), colors, kQORCustomColorCount);
}

void QORSaveCustomColorsRepository() {
    Custom().SaveRepository();
}

void QORCommitCustomColorsRepository() {
    Custom().Commit();
}

void QORRollbackCustomColorsRepository() {
    Custom().Rollback();
}
