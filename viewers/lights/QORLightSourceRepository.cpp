/*
 * Keeps light settings in a static cache and in a setting repository, in step with each other. The
 * first access fills the cache from the repository. Getters then answer from the cache, while
 * setters change it and at once write the setting's whole array to the repository. Saving and
 * committing act on the repository alone; a rollback also reloads the cache.
 */
#include "qor/viewers/QORLightSourceRepository.h"

#include <algorithm>
#include <array>

#include "qor/system/QORSettingRepository.h"

namespace {

constexpr int kResetToAdminValues = 2;

QORSettingRepository& Repository() {
    return *QORSettingRepository::GetRepository("LightSourceRepository");
}

/// One key, which holds `width` values for each of `lights` lights.
template <class T, int width, int lights = 2>
struct Setting {
    const char* key;
    std::array<T, width * lights> values;

    // Lights count from 1, so light 2 of a setting of width 4 starts at values[4]. A number
    // outside 1 to `lights` gives null, which Write and the public getters pass on or test for.
    T* Of(int light) { return light >= 1 && light <= lights ? &values[(light - 1) * width] : nullptr; }
    void Read() { Repository().ReadSetting(key, values.data(), width * lights); }
    // A light out of range or a null array changes nothing, neither here nor in the repository.
    // The key holds the values of all the lights, so the other light's values are written along
    // with the new ones.
    void Write(int light, const T* newValues) {
        if (!Of(light) || !newValues)
            return;
        std::copy_n(newValues, width, Of(light));
        Repository().WriteSetting(key, values.data(), width * lights);
    }
};

struct LightSettings {
    Setting<int, 1, 1> number{"NbLight", {QOROneLight}};
    Setting<float, 3, 1> globalAmbient{"GlobalAmbient", {0.5f, 0.5f, 0.5f}};
    Setting<float, 4> ambient{"Ambient", {0, 0, 0, 1, 0, 0, 0, 1}};
    Setting<float, 4> diffuse{"Diffuse", {0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1}};
    Setting<float, 4> specular{"Specular", {0.7f, 0.7f, 0.7f, 1, 0.7f, 0.7f, 0.7f, 1}};
    Setting<float, 3> direction{"Direction", {-1, 1, 1, 1, 1, 1}};

    /// The stored values, and the defaults where there are none.
    static LightSettings Load() {
        LightSettings settings;
        settings.number.Read();
        settings.globalAmbient.Read();
        settings.ambient.Read();
        settings.diffuse.Read();
        settings.specular.Read();
        settings.direction.Read();
        return settings;
    }
};

LightSettings& Cache() {
    // The getters return pointers into this object. They stay valid until the program ends, but
    // what they point to changes with the next setter or reload.
    static LightSettings cache = LightSettings::Load();
    return cache;
}

}  // namespace

void QORInitializeLightSourceRepository(int mode) {
    if (mode == kResetToAdminValues)
        Repository().ResetToAdminValues();
    // The reload must follow the reset, or the cache would keep the values from before it.
    Cache() = LightSettings::Load();
}

void QORSaveLightSourceRepository() {
    Repository().SaveRepository();
}

void QORCommitLightSourceRepository() {
    Repository().Commit();
}

void QORRollbackLightSourceRepository() {
    Repository().Rollback();
    // The cache still holds the values that were rolled back, so it is loaded again. Mode 0 skips
    // the reset to the admin values.
    QORInitializeLightSourceRepository(0);
}

int QORGetLightNumber() {
    // This setting has a single slot, so Of(1) is never null.
    return *Cache().number.Of(1);
}

void QORSetLightNumber(int number) {
    Cache().number.Write(1, &number);
}

const float* QORGetGlobalAmbientCoefficient() {
    return Cache().globalAmbient.Of(1);
}

void QORSetGlobalAmbientCoefficient(const float* rgb) {
    Cache().globalAmbient.Write(1, rgb);
}

// Points to four floats, or is null when the light is neither 1 nor 2.
const float* QORGetAmbientCoefficient(int light) {
    return Cache().ambient.Of(light);
}

const float* QORGetDiffuseCoefficient(int light) {
    return Cache().diffuse.Of(light);
}

const float* QORGetSpecularCoefficient(int light) {
    return Cache().specular.Of(light);
}

void QORSetAmbientCoefficient(int light, const float* rgba) {
    Cache().ambient.Write(light, rgba);
}

void QORSetDiffuseCoefficient(int light, const float* rgba) {
    Cache().diffuse.Write(light, rgba);
}

void QORSetSpecularCoefficient(int light, const float* rgba) {
    Cache().specular.Write(light, rgba);
}

// Points to three floats here, not four, or is null for an unknown light.
const float* QORGetDirection(int light) {
    return Cache().direction.Of(light);
}

void QORSetDirection(int light, const float* xyz) {
    Cache().direction.Write(light, xyz);
}
