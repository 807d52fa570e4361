/*
 * Checks the stack of graphic materials on a model object, and the events around property
 * transactions. The object shows the material on top and sends a notification when that one is
 * edited, so the number of notifications tells which material is being followed. Locking, removing
 * and keeping materials change which one that is. The last test concerns a shared manager that
 * publishes events only while somebody holds it.
 */
#include <gmock/gmock.h>

#include "qor/contract/QORGraphicPropertiesTransactionManager.h"
#include "qor/contract/QORIGraphicMaterial.h"
#include "qor/contract/QORModifyAttribut.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "tests/contract/Listener.h"
#include "tests/contract/OldStyleModel.h"

namespace qor::test {
namespace {

struct MaterialStack : testing::Test {
    /// Changes `material`, and answers how many notifications the object sent for that.
    std::size_t Edit(QORGraphicMaterial* material) {
        auto parameters = material->GetParameters();
        parameters.shininess /= 2;
        material->SetParameters(parameters);
        // Taking also empties the listener, so the next edit starts from zero. Anything sent by
        // pushes or removals since the last call would be counted here as well.
        return listener.Take().size();
    }

    Model model;
    // The stack and the listener are both obtained from this object, so it has to be declared
    // before them.
    OldSolid& solid = model.Make<OldSolid>();
    QORRef<QORIGraphicMaterial> stack = Query<QORIGraphicMaterial>(solid);
    Listener listener{solid};
    // The stack destroys them.
    QORGraphicMaterial* steel = new QORGraphicMaterial;
    // A material that a test takes out with keep set to 1 has to be destroyed by the test itself.
    QORGraphicMaterial* paint = new QORGraphicMaterial;
};

TEST_F(MaterialStack, ShowsAndFollowsOnlyItsTop) {
    stack->AddGraphicMaterial(steel, 0, "a");
    stack->AddGraphicMaterial(paint, 0, "b");
    // Pushing steel again under the same name moves it to the top with its new inheritance mode 1.
    // It is not entered twice, and its reference count stays at 1.
    stack->AddGraphicMaterial(steel, 1, "a");
    EXPECT_EQ(stack->GetGraphicMaterial(), steel);
    EXPECT_EQ(stack->GetInheritanceMode(), 1);
    EXPECT_EQ(steel->GetReferenceCount(), 1);
    EXPECT_EQ(Edit(paint), 0u);
    EXPECT_EQ(Edit(steel), 1u);
    EXPECT_EQ(listener.Last<QORModifyAttribut>()->GetAttributKind(), QORMaterialAttributKind);

    const QORWeak<QORGraphicMaterial> weak(steel);
    stack->RemoveAll("a", /*keep=*/0);
    EXPECT_FALSE(weak);
    EXPECT_EQ(Edit(paint), 1u);
}

TEST_F(MaterialStack, KeepsALockedTopWhateverIsPushed) {
    stack->AddGraphicMaterial(paint, 0, "b");
    stack->AddGraphicMaterial(steel, 0, "a");
    stack->Lock();
    stack->AddGraphicMaterial(paint, 0, "c");
    // Under the lock this push goes below steel but still takes effect: once steel is removed,
    // paint shows with mode 5.
    stack->AddGraphicMaterial(paint, 5, "b");
    EXPECT_EQ(stack->GetGraphicMaterial(), steel);
    EXPECT_EQ(Edit(steel), 1u);
    EXPECT_EQ(Edit(paint), 0u);

    stack->RemoveGraphicMaterial(steel, "a", /*keep=*/1);
    EXPECT_EQ(stack->GetInheritanceMode(), 5);
    EXPECT_EQ(Edit(steel), 0u);
    EXPECT_EQ(Edit(paint), 1u);
    steel->Destroy();
}

TEST_F(MaterialStack, ANewTextureInvalidatesTheTextureCoordinates) {
    stack->AddGraphicMaterial(paint, 0, "b");
    stack->AddGraphicMaterial(steel, 0, "a");
    const auto visu = Query<QORI3DGeoVisu>(solid);
    QORRep* rep = visu->GetRep();
    // Set by hand, so that there is a valid state to lose. A changed shininess keeps it; a new
    // texture clears it, even a null one.
    rep->SetIsValidTC(1);
    Edit(steel);
    visu->ModifyRep(*listener.Last<QORModifyAttribut>());
    EXPECT_TRUE(rep->IsValidTC());

    steel->SetTextureImage(nullptr);
    visu->ModifyRep(*listener.Last<QORModifyAttribut>());
    EXPECT_FALSE(rep->IsValidTC());
}

TEST(PropertyTransactions, ArePublishedWhileSomebodyHoldsTheManager) {
    using Manager = QORGraphicPropertiesTransactionManager;
    QORBaseUnknown subscriber;
    std::string heard;
    auto manager = QORAdopt(Manager::Get());
    // Each call of Get hands out a reference that the caller must adopt, and gives the same
    // manager as long as one is held.
    EXPECT_EQ(QORAdopt(Manager::Get()), manager);
    AddCallback(&subscriber, manager.Get(), Manager::GRAPHICPROPERTIES_BEGIN_TRANSACTION(), [&] { heard += '('; });
    AddCallback(&subscriber, manager.Get(), Manager::GRAPHICPROPERTIES_END_TRANSACTION(), [&] { heard += ')'; });
    Manager::DispatchBeginTransaction();
    Manager::DispatchEndTransaction();

    manager.Reset();
    Manager::DispatchBeginTransaction();
    manager = QORAdopt(Manager::Get());
    // The new manager has none of the old one's subscribers, so nothing is added to the text.
    Manager::DispatchBeginTransaction();
    EXPECT_EQ(heard, "()");
}

}  // namespace
}  // namespace qor::test
