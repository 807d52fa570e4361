// A host application at its smallest: a model, a window with a viewer, and a command that selects.

#include <cstdio>

#include "Dialogs.h"
#include "Import.h"
#include "MainWindow.h"
#include "Model.h"
#include "ModelView.h"
#include "Options.h"
#include "qor/desktop/QORDesktopApplication.h"
#include "qor/devices/QORVRLauncher.h"
#include "qor/dialogs/QORDlgWindow.h"
#include "qor/reps/QORVrml.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QORNavigation3DViewer.h"

namespace {

// A command line that Options::Parse turns down ends in 2, and whatever goes wrong after that in
// 1.
enum ExitStatus { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

ExitStatus Fail(const std::string& reason) {
    std::fprintf(stderr, "qor-view: %s\n", reason.c_str());
    return kFailure;
}

// Press and release fall on the same pixel, so nothing is dragged in between, and the pointer
// leaves before the next pick.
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
    // Without a dialog the picture is the viewer's own. A null grab counts as a failure, just like
    // a file that cannot be written.
    const auto picture = QORAdopt(viewer.GrabPixelImage());
    return picture && QORSavePNG(*picture, file) ? kSuccess : kFailure;
}

bool Export(QOR3DViewer& viewer, const std::string& file) {
    // The cast makes the lookup of GetBag start in QORViewpoint. The writer then gets the bag as
    // an array of one rep.
    QORRep* scene = static_cast<QORViewpoint&>(viewer.GetMain3DViewpoint()).GetBag();
    return QORWriteVrml(&scene, 1, &viewer, file.c_str());
}

QORRef<Group> ModelOf(const Options& options) {
    return options.file.empty() ? MakeCoupling() : Import(options.file);
}

/// Does what the options ask for, without a display.
ExitStatus Work(const Options& options) {
    QORRef<Group> model = ModelOf(options);
    if (!model)
        return kFailure;  // Import has said why.
    MainWindow window(options.size);
    // The model is moved into the window, so the local reference must not be used from here on.
    window.Show(std::move(model), !options.file.empty());
    QOR3DViewer& viewer = window.GetViewer();
    // The export comes before the clicks and the dialog, so it writes the scene as Show left it;
    // the picture comes after both.
    if (!options.exportTo.empty() && !Export(viewer, options.exportTo))
        return kFailure;
    for (const Options::Pair pixel : options.picks) {
        Click(viewer.GetSupport(), pixel);
        std::puts(window.GetView()->GetLastClick().c_str());
    }
    // The result of Find is dereferenced, so a name that is not empty must be one it knows.
    QORDlgWindow* dialog = options.dialog.empty() ? nullptr : &window.GetDialogs().Open(*Dialog::Find(options.dialog));
    return options.picture.empty() ? kSuccess : SavePicture(viewer, dialog, options.picture);
}

/// Opens the window at once; a file is read after, with the window saying how far that has come.
ExitStatus Interact(const Options& options) {
    QORDesktopApplication application("qor-view");
    if (!application.HasDisplay()) {
        // The model is still built without a display, so an unreadable file fails for its own
        // reason. Otherwise the model is dissolved and the missing display is reported; both ways
        // end in 1.
        if (const QORRef<Group> model = ModelOf(options); model)
            model->Dissolve();
        else
            return kFailure;
        return Fail("there is no display; --picture works without one");
    }
    MainWindow window(options.size);
    // Holds the window and the options by reference. Both outlive Run, so Load may call it once
    // the loop is going.
    const auto openDialog = [&] {
        if (!options.dialog.empty())
            window.GetDialogs().Open(*Dialog::Find(options.dialog));
    };
    if (options.file.empty()) {
        window.Show(MakeCoupling(), false);
        openDialog();
    }
    QORVRLauncher::Instantiate();
    window.GetDocument().SetVisibility(QORDlgShown);
    if (!options.file.empty()) {
        // The window is to be on the screen before the file holds up the loop.
        application.ProcessEvents();
        window.Load(options.file, openDialog);
    }
    const int status = application.Run();
    // Runs after the loop has ended but while the window still exists, since that is destroyed
    // only on return.
    QORVRLauncher::Uninstantiate();
    return status == 0 && !window.HasFailed() ? kSuccess : kFailure;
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
    // One of picture, export or pick is enough to do without a display. A dialog alone is not:
    // with only that, Interact opens it on the screen.
    const bool interactive = options->picture.empty() && options->exportTo.empty() && options->picks.empty();
    return interactive ? Interact(*options) : Work(*options);
}
