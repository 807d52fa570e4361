/*
 * Checks how a controller owns its graph, how it leaves the list of living controllers, and how it
 * is restored from a file. For the restoration, a reader class is bound as an extension to the
 * class name that the test streams carry. The restore call finds the reader through that name and
 * lets it read the rest of the stream.
 */
#include <gtest/gtest.h>

#include "qor/manager/QORVisuController.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/system/QORMarshalBuffer.h"
#include "qor/system/QORMarshallableCorba.h"
#include "tests/support/Environment.h"

namespace qor::test {

class StoredControllerReader : public QORBaseUnknown {
    QOR_DECLARE_CLASS(StoredControllerReader)

public:
    // Reads the one int that `stored` writes after the name. The new controller passes to the
    // caller, which has to release it; `restore` does so by adopting it.
    QORBaseUnknown* UnMarshal(QORMarshalBuffer* buffer, QORBaseUnknown*, int) {
        int type = 0;
        *buffer >> type;
        auto* controller = new QORVisuController;
        controller->SetType(static_cast<QORVisuController::VisuType>(type));
        return controller;
    }
};

QOR_IMPLEMENT_CODE_EXTENSION(StoredControllerReader, QORBaseUnknown, StoredController)
QOR_BIND(QORMarshallableCorba, StoredControllerReader)

namespace {

TEST(Controller, OwnsItsGraphAndIsForgottenWhenItDies) {
    QORVisuController survivor;
    auto controller = QORMake<QORVisuController>();
    auto* top = new QOR3DBagRep;
    // Weak, so that the test itself does not keep the child alive.
    const QORWeak<QORRep> child = new QOR3DBagRep;
    controller->SetGraphicModel(top);
    controller->AddChild(*top, *child.Get());
    controller->SetType(QORVisuController::Unstructured);
    controller->RemoveChild(*top, *child.Get());
    SetCntlIdToThis(controller.Get(), top);
    // The child is still there after RemoveChild: under the type Unstructured it is not let go.
    EXPECT_EQ(child->GetControllerId(), controller.Get());

    QORVisuController::SetCurrentController(controller.Get());
    controller.Reset();
    EXPECT_TRUE(child.Expired());
    EXPECT_EQ(QORVisuController::GetCurrentController(), nullptr);
    QORVisuController::InitClassList();
    // Holds only as long as no other test leaves a controller alive.
    EXPECT_EQ(QORVisuController::GetNextClassElement(), &survivor);
    EXPECT_EQ(QORVisuController::GetNextClassElement(), nullptr);
}

TEST(Controller, IsRestoredByTheClassThatItsFileNamesAndFromNoDamagedFile) {
    const TempFolder folder;
    const auto restore = [&](const std::string& bytes) {
        return QORAdopt(QORVisuController::RestoreFromFile(folder.Write("controller", bytes).c_str()));
    };
    const auto stored = [](std::string_view className) {
        QORMarshal stream;
        stream.Write(className.data(), className.size());
        return (stream << int(QORVisuController::Unstructured)).Bytes();
    };
    const auto controller = restore(stored("StoredController"));
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetType(), QORVisuController::Unstructured);

    // Nine bytes cannot hold the sixteen characters of the name, and the last two streams give a
    // negative or a huge number where the name should start.
    for (const std::string& bytes : {stored("Unknown"), stored(""), stored("StoredController").substr(0, 9),
                                     (QORMarshal() << -5).Bytes(), (QORMarshal() << 0x7FFFFFFF).Bytes()})
        EXPECT_FALSE(restore(bytes));
    EXPECT_EQ(QORVisuController::RestoreFromFile((folder / "missing").c_str()), nullptr);
}

}  // namespace
}  // namespace qor::test
