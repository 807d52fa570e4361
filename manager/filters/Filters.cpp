/*
 * Gives verdicts on objects: Accept, Reject, or Undetermined when a filter cannot decide. Filters
 * nest, so a conjunction or a reversal asks its inner filters and combines or swaps their
 * verdicts, while the layer filter reads a table indexed by the object's layer. BeforeRepBuild and
 * AfterRepBuild go together for one object, and the conjunction passes both on to its filters.
 */
#include <array>
#include <utility>

#include "qor/contract/QORIAsmGraphicProperties.h"
#include "qor/contract/QORILayerFilter.h"
#include "qor/manager/QORAndFilter.h"
#include "qor/manager/QORLayerFilter.h"
#include "qor/manager/QORReverseFilter.h"
#include "qor/manager/QORShowFilter.h"
#include "qor/scene/QORVisLayerFilter.h"

QOR_IMPLEMENT_CLASS(QORFilter, QORBaseUnknown)
QOR_IMPLEMENT_CLASS(QORAndFilter, QORFilter)
QOR_IMPLEMENT_CLASS(QORReverseFilter, QORFilter)
QOR_IMPLEMENT_CLASS(QORLayerFilter, QORFilter)
QOR_IMPLEMENT_CLASS(QORShowFilter, QORFilter)

namespace {

// A plain pointer, with no reference taken, so whoever sets the filter must keep it alive while it
// is current.
QORFilter* currentFilter = nullptr;
QORRef<QORVisLayerFilter> currentVisFilter;

template <class Table>
QORFilter::Result LookUp(const Table& table, int layer, QORFilter::Result beyondTable) {
    // With 3 entries, layers 0 to 2 are looked up, and -1 or 3 gives beyondTable. An empty table
    // gives it for every layer.
    if (layer < 0 || layer >= std::ssize(table))
        return beyondTable;
    return table[layer] ? QORFilter::Accept : QORFilter::Reject;
}

}  // namespace

void QORFilter::SetCurrentFilter(QORFilter* filter) {
    currentFilter = filter;
}

QORFilter* QORFilter::GetCurrentFilter() {
    return currentFilter;
}

// QORAndFilter

QORAndFilter::QORAndFilter(QORFilter* first, QORFilter* second) {
    AddFilter(first);
    AddFilter(second);
}

QORAndFilter::~QORAndFilter() {
    for (QORFilter* filter : m_filters)
        filter->Release();
}

void QORAndFilter::AddFilter(QORFilter* filter) {
    if (filter)
        m_filters.AppendIfAbsent(filter);
}

QORFilter* QORAndFilter::Clone() const {
    auto* clone = new QORAndFilter;
    for (const QORFilter* filter : m_filters)
        clone->AddFilter(filter->Clone());
    return clone;
}

void QORAndFilter::BeforeRepBuild(QORBaseUnknown* object) {
    // The list gives null past its end, which stops the loop. AddFilter keeps nulls out, so none
    // can stop it early.
    for (int index = 0; QORFilter* filter = m_filters[index]; ++index)
        filter->BeforeRepBuild(object);
}

QORFilter::Result QORAndFilter::ApplyOnObject(QORBaseUnknown* object) {
    // A Reject ends the search at once, and one Undetermined outweighs every Accept: Accept,
    // Undetermined, Accept gives Undetermined. Without filters the answer is Undetermined too.
    Result result = m_filters.IsEmpty() ? Undetermined : Accept;
    for (int index = 0; QORFilter* filter = m_filters[index]; ++index) {
        const Result verdict = filter->ApplyOnObject(object);
        if (verdict == Reject)
            return Reject;
        if (verdict == Undetermined)
            result = Undetermined;
    }
    return result;
}

void QORAndFilter::AfterRepBuild(QORBaseUnknown* object) {
    for (int index = 0; QORFilter* filter = m_filters[index]; ++index)
        filter->AfterRepBuild(object);
}

// QORReverseFilter

QORFilter* QORReverseFilter::Clone() const {
    return m_filter ? new QORReverseFilter(m_filter->Clone()) : nullptr;
}

void QORReverseFilter::BeforeRepBuild(QORBaseUnknown* object) {
    // Only the reversal of a show filter marks an object, and it keeps one mark at a time: objects
    // built inside a marked one leave the mark alone until AfterRepBuild is called for that same
    // object.
    if (m_marked || !QORKindCast<QORShowFilter>(m_filter.Get()))
        return;
    const auto properties = Query<QORIAsmGraphicProperties>(object);
    if (properties && properties->IsAssociatedToShape() && properties->GetShowMode() != QORShow)
        m_marked = object->GetImpl();
}

QORFilter::Result QORReverseFilter::ApplyOnObject(QORBaseUnknown* object) {
    const Result verdict = m_filter ? m_filter->ApplyOnObject(object) : Undetermined;
    return verdict == Reject ? Accept : verdict == Accept ? Reject : Undetermined;
}

void QORReverseFilter::AfterRepBuild(QORBaseUnknown* object) {
    if (QORImplOf(object) == m_marked)
        m_marked = nullptr;
}

// QORLayerFilter

QORLayerFilter::QORLayerFilter(const unsigned char* table, int size, int mode) : m_mode(mode) {
    if (table && size > 0)
        m_table.assign(table, table + size);
}

QORFilter* QORLayerFilter::Clone() const {
    return new QORLayerFilter(*this);
}

QORFilter::Result QORLayerFilter::ApplyOnObject(QORBaseUnknown* object) {
    const auto layers = Query<QORILayerFilter>(object);
    // The modes differ for a layer beyond the table: the filter's own table leaves it
    // Undetermined, the object's table rejects it.
    if (layers && m_mode == UseOwnTable)
        return LookUp(m_table, layers->GetLayer(), Undetermined);
    if (!layers || m_mode != UseObjectTable)
        return Undetermined;
    std::array<unsigned char, QORILayerFilter::kLayerCount> table{};
    layers->GetLayerFilter(table.data());
    return LookUp(table, layers->GetLayer(), Reject);
}

QORVisLayerFilter* QORLayerFilter::ChangeCurrentVisFilter(QORVisLayerFilter* filter) {
    return std::exchange(currentVisFilter, QORRef(filter)).Get();
}
