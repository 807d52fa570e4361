#pragma once

#include <functional>

#include "qor/dialogs/QORDlgWindow.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/support/Picture.h"
#include "tests/support/TestClock.h"
#include "tests/support/User.h"
#include "tests/support/library/Model.h"

namespace qor::test {

inline constexpr float kPixelsPerUnit = 10;

/// Parallel and down -z, with `kPixelsPerUnit` in a viewer that is `height` pixels high.
inline void LookDownAtOrigin(QOR3DViewpoint& camera, int height) {
    camera.SetProjectionType(QOR3DViewpoint::Parallel);
    camera.Set({0, 0, 100}, {0, 0, -1}, {0, 1, 0});
    camera.SetTarget(QORMathOf);
    camera.SetZoom(2 * kPixelsPerUnit / static_cast<float>(height));
}

/// A shown document with one viewer (of 200 x 100 pixels), a model to attach, the application's command and a user.
/// Both main viewpoints show the origin in the middle, with ten pixels to the unit; the 3D one looks down -z.
template <class Viewer = QOR3DViewer>
class Desk {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;
    static constexpr QORRgba kBackground{51, 51, 51};

    explicit Desk(unsigned long viewerStyle = 0, int width = kWidth, int height = kHeight)
        : viewer(*document->template Add<Viewer>("Viewer", QORDlgFramePlain, width, height, viewerStyle)) {
        viewer.AttachToFourSides();
        viewer.SetFather(&command);
        viewer.SetGraduatedBackground(0);
        viewer.SetBackgroundColor(0.2f, 0.2f, 0.2f);
        LookDownAtOrigin(viewer.GetMain3DViewpoint(), height);
        viewer.GetMain2DViewpoint().SetOrigin({0, 0});
        viewer.GetMain2DViewpoint().SetZoom(kPixelsPerUnit / viewer.GetMMInSupportUnit());
        document->SetVisibility(QORDlgShown);
        Settle();
    }
    ~Desk() { document->DestroyNow(); }

    /// In the main viewpoint, with `command` as the father of its selector.
    void Attach(QORBaseUnknown& root) {
        QORViewpoint& viewpoint = viewer.GetMainViewpoint();
        QORVisManager::GetVisManager()->AttachTo(PathOf({&root}).Get(), &viewpoint,
                                                 viewpoint.Is3D() ? Visu3D() : Visu2D(), &command);
        Settle();
    }

    Pixel PixelOf(const QORMathPointf& point) const {
        return viewer.GetVizViewer()->ComputePixelFromModel(viewer.GetMainViewpoint(), point);
    }
    Picture Look() const { return Picture(viewer.GetSupport()); }
    QORRgba ColourAt(const QORMathPointf& point) const { return Look().At(viewer.GetMainViewpoint(), point); }

    TestClock clock;
    Model model;
    QORCommand command;
    const QORRef<QORDlgDocument> document{new QORDlgDocument(nullptr, "Desk")};
    Viewer& viewer;
    User user{viewer.GetSupport()};
};

/// What `sender` answers about a notification that it has sent.
template <class Answer>
QORRef<Answer> Ask(QORCommand* sender, QORNotification* notification, const char* key = Answer::ClassName()) {
    return QORAdopt(static_cast<Answer*>(sender->SendCommandSpecificObject(key, notification)));
}

}  // namespace qor::test
