// A host application at its smallest: a model, a window with a viewer, and a command that selects.

#include <cstdio>

#include "Dialogs.h"
#include "Import.h"
#include "Model.h"
#include "ModelView.h"
#include "Options.h"
#include "ViewMenu.h"
#include "qor/desktop/QORDesktopApplication.h"
#include "qor/devices/QORVRLauncher.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QORNavigation3DViewer.h"

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

ExitStatus Fail(const char* reason) {
    std::fprintf(stderr, "qor-view: %s\n", reason);
    return kFailure;
}

void Click(QORGraphicWindow& window, Options::Pair pixel) {
    const auto x = static_cast<float>(pixel.x), y = static_cast<float>(pixel.y);
    window.PressButton(QORLeftButton, x, y, QORControlModifier);
    window.ReleaseButton(QORLeftButton, x, y, QORControlModifier);
    window.LeavePointer();
}

ExitStatus SavePicture(QORViewer& viewer, QORDlgWindow* dialog, const std::string& file) {
    if (dialog) {
        QORDesktopApplication application("qor-view", QORDesktopApplication::Screen::OffScreen);
        return application.SavePicture(*dialog, file) ? kSuccess : kFailure;
    }
    const auto picture = QORAdopt(viewer.GrabPixelImage());
    return picture && QORSavePNG(*picture, file) ? kSuccess : kFailure;
}

bool Export(QOR3DViewer& viewer, const std::string& file) {
    QORRep* scene = static_cast<QORViewpoint&>(viewer.GetMain3DViewpoint()).GetBag();
    return QORWriteVrml(&scene, 1, &viewer, file.c_str());
}

ExitStatus Interact(QORDlgDocument& document) {
    QORDesktopApplication application("qor-view");
    if (!application.HasDisplay())
        return Fail("there is no display; --picture works without one");
    QORVRLauncher::Instantiate();
    document.SetVisibility(QORDlgShown);
    const int status = application.Run();
    QORVRLauncher::Uninstantiate();
    return status == 0 ? kSuccess : kFailure;
}

ExitStatus Show(QORBaseUnknown& model, QORDlgDocument& document, const Options& options) {
    auto& viewer = *document.Add<QORNavigation3DViewer>("Viewer", QORDlgFramePlain, options.size.x, options.size.y,
                                                        QORViewerNavigationFrames);
    viewer.AttachToFourSides();
    viewer.SetBackgroundColor(0.27f, 0.33f, 0.42f);
    viewer.SetGraduatedBackground(1);
    viewer.SetAntiAliasingMode(1);
    auto* quit = document.Add<QORDlgMenu>("File")->Add<QORDlgPushItem>("Quit");
    document.OnAction(quit, [&document] { document.SetVisibility(QORDlgHidden); });
    AddViewItems(*document.Add<QORDlgMenu>("View"), viewer);
    AddDialogMenu(document, viewer);
    document.Realize();

    if (options.file.empty())
        viewer.GetMain3DViewpoint().Set(QORMathOf, {0.6f, 0.7f, -0.38f}, {0, 0, 1});
    else  // In VRML, y is up and the front faces +z.
        viewer.GetMain3DViewpoint().Set(QORMathOf, {-0.5f, -0.42f, -0.76f}, {0, 1, 0});
    ModelView view(model, viewer);
    if (!options.exportTo.empty() && !Export(viewer, options.exportTo))
        return kFailure;
    for (const Options::Pair pixel : options.picks) {
        Click(viewer.GetSupport(), pixel);
        std::puts(view.GetLastClick().c_str());
    }
    QORDlgWindow* dialog = options.dialog.empty() ? nullptr : &Dialog::Find(options.dialog)->Open(document, viewer);
    if (!options.picture.empty())
        return SavePicture(viewer, dialog, options.picture);
    return options.picks.empty() && options.exportTo.empty() ? Interact(document) : kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Options::Parse({argv, static_cast<std::size_t>(argc)});
    if (!options)
        return kWrongUsage;
    if (options->help)
        return std::fputs(Options::kUsage, stdout) < 0 ? kFailure : kSuccess;
    if (options->listDialogs) {
        for (const Dialog& dialog : Dialog::All())
            std::puts(dialog.name);
        return kSuccess;
    }

    const QORRef<Group> model = options->file.empty() ? MakeCoupling() : Import(options->file);
    if (!model)
        return kFailure;
    auto* document = new QORDlgDocument(nullptr, "qor-view");
    const ExitStatus status = Show(*model, *document, *options);
    document->DestroyNow();
    model->Dissolve();
    return status;
}
