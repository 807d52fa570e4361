/*
 * Checks the verdicts of combined, reversed and layer filters, and what becomes of them when they
 * are cloned. Stub filters with a fixed verdict feed the first two kinds, and an object with a
 * layer of its own feeds the third. The last test covers the layer filter that is held globally as
 * the current one.
 */
#include <gtest/gtest.h>

#include "qor/contract/QORILayerFilter.h"
#include "qor/manager/QORAndFilter.h"
#include "qor/manager/QORLayerFilter.h"
#include "qor/manager/QORReverseFilter.h"
#include "qor/scene/QORVisLayerFilter.h"

namespace qor::test {

/// Sees layer 3 only.
class LayeredObject : public QORBaseUnknown {
    QOR_DECLARE_CLASS(LayeredObject)

public:
    // Writes a single entry and leaves the others as the caller prepared them.
    void GetLayerFilter(unsigned char* table) { table[3] = 1; }
    void SetLayerFilter(const unsigned char*) {}
    int GetLayer() { return layer; }

    int layer = 0;
};

QOR_IMPLEMENT_CLASS(LayeredObject, QORBaseUnknown)
QOR_BIND(QORILayerFilter, LayeredObject)

namespace {

using enum QORFilter::Result;

/// Cannot be copied.
struct Always : QORFilter {
    explicit Always(Result result) : verdict(result) {}
    Result ApplyOnObject(QORBaseUnknown*) override { return verdict; }

    Result verdict;
};

TEST(Filters, CombineAndReverseVerdicts) {
    // The columns are the first verdict, the second, both combined, and that result reversed.
    // Reject beats Undetermined, which beats Accept; reversing swaps Accept and Reject and leaves
    // Undetermined as it is.
    const QORFilter::Result cases[][4] = {
        {Accept, Accept, Accept, Reject},
        {Accept, Undetermined, Undetermined, Undetermined},
        {Undetermined, Reject, Reject, Accept},
        {Reject, Undetermined, Reject, Accept},
    };
    for (const auto& [first, second, both, reversed] : cases) {
        QORReverseFilter reverse(new QORAndFilter(new Always(first), new Always(second)));
        EXPECT_EQ(reverse.GetFilter()->ApplyOnObject(nullptr), both);
        EXPECT_EQ(reverse.ApplyOnObject(nullptr), reversed);
    }
}

TEST(Filters, ClonesDoWithoutWhatCannotBeCopied) {
    auto* rejecting = new Always(Reject);
    QORAndFilter both(rejecting, rejecting);
    // The same filter given twice counts once.
    EXPECT_EQ(both.GetFilters().Size(), 1);
    EXPECT_EQ(QORAdopt(both.Clone())->ApplyOnObject(nullptr), Undetermined);

    both.RemoveFilter(rejecting);
    // A reversed Reject would be Accept, but the clone has lost its filter and can only say
    // Undetermined.
    EXPECT_EQ(QORAdopt(QORReverseFilter(rejecting).Clone())->ApplyOnObject(nullptr), Undetermined);
}

TEST(Filters, LayersAreLookedUpInTheObjectsTableOrTheFiltersOwn) {
    const unsigned char table[] = {0, 1};
    // Mode 0 asks the object's table: layer 3 passes and layer 1 does not, although the filter's
    // own table holds a 1 there. Mode 1 asks the filter's table of `size` entries: with size 2,
    // layer 1 passes, 0 is rejected and 2 lies past the end.
    const struct {
        int mode, size, layer;
        QORFilter::Result expected;
    } cases[] = {{0, 2, 3, Accept},       {0, 2, 1, Reject},       {0, 2, 255, Reject},
                 {0, 2, -1, Reject},      {1, 2, 1, Accept},       {1, 2, 0, Reject},
                 {1, 2, 2, Undetermined}, {1, 0, 0, Undetermined}, {2, 2, 1, Undetermined}};
    LayeredObject object;
    for (const auto& [mode, size, layer, expected] : cases) {
        const auto filter = QORAdopt(QORLayerFilter(table, size, mode).Clone());
        object.layer = layer;
        EXPECT_EQ(filter->ApplyOnObject(&object), expected) << "mode " << mode << ", layer " << layer;
        // A filter has no layer to ask for, so the verdict stays open in each mode.
        EXPECT_EQ(filter->ApplyOnObject(filter.Get()), Undetermined);
    }
}

TEST(Filters, TheCurrentLayerFilterSurvivesBeingSetAgain) {
    auto* filter = new QORVisLayerFilter;
    QORLayerFilter::ChangeCurrentVisFilter(filter);
    // Gives up the creator's reference; the count of 1 below belongs to the place of the current
    // filter. If setting it again released the old filter before referencing the new one, the
    // count would reach 0 and the filter would die.
    filter->Release();
    EXPECT_EQ(QORLayerFilter::ChangeCurrentVisFilter(filter), filter);
    EXPECT_EQ(filter->GetRefCount(), 1u);
    QORLayerFilter::ChangeCurrentVisFilter(nullptr);
}

}  // namespace
}  // namespace qor::test
