/*
 * Lights a viewer from the light source repository: the global ambient light first, then one
 * light, two lights or a neon texture, as the stored number says. The settings are read anew on
 * each call, and each light is built from the values of its own number.
 */
#include "qor/scene/QOR3DLightSourceRep.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/viewers/QORLightSourceRepository.h"
#include "qor/viewers/QORViewer.h"

namespace {

// The number must be 1 or 2, since for others the getters return null and the colour lambda reads
// through its pointer unchecked.
QOR3DLightSourceRep* MakeDefaultLight(int number) {
    auto* light = new QOR3DLightSourceRep(QOR3DLightSourceRep::Directional, QOR3DLightSourceRep::FixedToViewer,
                                          QORMathOf, QORMathVectorf(QORGetDirection(number)));
    const auto colour = [](const float* c) { return QOR3DLightSourceRep::Color{c[0], c[1], c[2], c[3]}; };
    const auto ambient = colour(QORGetAmbientCoefficient(number));
    const auto diffuse = colour(QORGetDiffuseCoefficient(number));
    const auto specular = colour(QORGetSpecularCoefficient(number));
    light->SetColorParameters(&ambient, &diffuse, &specular);
    return light;
}

}  // namespace

void QORViewer::ApplicateDefaultLights(int on) {
    if (!on) {
        SetGlobalAmbientLight(0, 0, 0);
        return;
    }
    const float* ambient = QORGetGlobalAmbientCoefficient();
    SetGlobalAmbientLight(ambient[0], ambient[1], ambient[2]);
    switch (QORGetLightNumber()) {
        case QOROneLight: SetLightSourceReps(MakeDefaultLight(1), nullptr); break;
        case QORTwoLights: SetLightSourceReps(MakeDefaultLight(1), MakeDefaultLight(2)); break;
        case QORNeonLights:
            SetLightSourceReps(nullptr, nullptr);
            SetTexture(new QORNeonMap);
            break;
        // An unknown number leaves the light sources as they were, although the global ambient
        // light has already been set.
        default: break;
    }
}
