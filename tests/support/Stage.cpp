/*
 * Sets up a lit camera, a pixel overlay and the support that draws both, then destroys the kept
 * reps that are still alive at the end.
 */
#include "tests/support/Stage.h"

namespace qor::test {

Stage::Stage() {
    constexpr float kPixelsPerUnit = 10;
    constexpr QOR3DLightSourceRep::Color kLamp{0.5f, 0.5f, 0.5f};
    light.SetLocationParameters(QORMathOf, {-1, 1, 1});
    light.SetColorParameters(nullptr, &kLamp, &kLamp);
    camera.AddRep(&light);
    // The zoom is the inverse of half the visible height in units: 100 pixels show 10 units, so 2
    // * 10 / 100 = 0.2.
    camera.SetZoom(2 * kPixelsPerUnit / kHeight);

    overlay.SetOrigin({kWidth / 2.f, kHeight / 2.f});
    overlay.SetZoom(1 / support.GetMMInSupportUnit());
    overlay.SetPriority(QORViewpoint::ConvertPriority(QORViewpoint::OverlayLayer));

    support.SetBackgroundColor(kBackground.r / 255.f, kBackground.g / 255.f, kBackground.b / 255.f);
    support.AddViewpoint(&camera);
    support.AddViewpoint(&overlay);
}

Stage::~Stage() {
    for (const QORWeak<QORRep>& rep : m_reps)
        if (rep)
            rep->Destroy();
}

Picture Stage::Draw() {
    support.Draw();
    return Picture(support);
}

}  // namespace qor::test
