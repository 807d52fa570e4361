/*
 * Sets up a frameless viewer whose camera looks down at the origin, so that points of the model
 * and pixels convert into each other by a fixed scale.
 */
#include "tests/support/library/View.h"

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/manager/QORVisManager.h"
#include "tests/support/library/Desk.h"

namespace qor::test {

View::View() : QOR3DViewer(nullptr, "View", QORDlgFramePlain, Desk<>::kWidth, Desk<>::kHeight) {
    LookDownAtOrigin(*Camera(), Desk<>::kHeight);
}

HRESULT View::Attach(ModelNode& root, QORCommand* fatherCommand) {
    return QORVisManager::GetVisManager()->AttachTo(PathOf({&root}).Get(), Camera(), Visu3D(), fatherCommand);
}

Pixel View::PixelOf(const QORMathPointf& point) const {
    // Model y points upwards while pixel rows count downwards, hence the minus.
    return {Desk<>::kWidth / 2.f + point.x * kPixelsPerUnit, Desk<>::kHeight / 2.f - point.y * kPixelsPerUnit};
}

std::string View::PathAt(const QORMathPointf& point) {
    QORPickPathList picks;
    Pick(QORPickAll, PixelOf(point).x, PixelOf(point).y, 1, 1, picks);
    QORPathElement path;
    // Where the pick hits nothing there is no first path, and NameOf gets null.
    const bool decoded = picks[0] && SUCCEEDED(QORVisManager::GetVisManager()->DecodeGraphic(*picks[0], path));
    return NameOf(decoded ? &path : nullptr);
}

}  // namespace qor::test
