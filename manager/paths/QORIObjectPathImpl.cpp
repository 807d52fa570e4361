/*
 * Lets a QORPathElement be read, searched and edited by level, counted from 0 at the top, through
 * interface calls. Each method first finds the path behind the extension with PathOf, then reaches
 * a level with GoTo, which moves the path's cursor, or with BrothersAt, which works on a copy.
 * SearchPath builds a new path and leaves this one alone, while the two insert methods change the
 * path itself.
 */
#include <vector>

#include "manager/paths/ObjectAdapters.h"
#include "qor/scene/QORPathElement.h"

QOR_IMPLEMENT_INTERFACE(QORIObjectPath, QORBaseUnknown, "8D29A9C5-C23C-0000-0280-020F32000000")
QOR_IMPLEMENT_CODE_EXTENSION(QORIObjectPathImpl, QORBaseUnknown, QORPathElement)

namespace {

QORPathElement* PathOf(const QORBaseUnknown& extension) {
    return QORKindCast<QORPathElement>(extension.GetImpl());
}

/// Also puts the cursor there, which is how a path tells apart the levels that hold the same object.
QORBaseUnknown* GoTo(const QORPathElement* path, unsigned index) {
    if (!path || index >= static_cast<unsigned>(path->GetSize()))
        return nullptr;
    // The cursor starts before the top element, so reaching a level takes one step more than its
    // index: three steps for index 2.
    path->InitToTopElement();
    for (unsigned level = 0; level <= index; ++level)
        path->NextChildElement();
    return path->CurrentElement();
}

/// Looking must not disturb a walk that the path's owner has under way.
std::vector<QORBaseUnknown*> BrothersAt(const QORPathElement* path, unsigned index) {
    if (!path)
        return {};
    const QORPathElement copy(*path);
    // The list belongs to the local copy, so its items are returned by value. The pointers carry
    // no references.
    const list<QORBaseUnknown>* brothers = copy.BrotherList(GoTo(&copy, index));
    return brothers ? brothers->Items() : std::vector<QORBaseUnknown*>();
}

HRESULT HandOut(QORBaseUnknown* object, IUnknown** out) {
    return object ? object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out)) : E_FAIL;
}

// Candidates are asked from the back, with the level's own element put in front and so asked last.
// For element A with brothers B and C the order is C, B, A.
QORBaseUnknown* FindAnswerAt(const QORPathElement& path, int level, const IID& id) {
    std::vector<QORBaseUnknown*> candidates = BrothersAt(&path, level);
    candidates.insert(candidates.begin(), path[level]);
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        if (Query<IUnknown>(*candidate, id))
            return *candidate;
    return nullptr;
}

QORRef<QORPathElement> CutAt(const QORPathElement& path, int level, QORBaseUnknown& leaf) {
    auto cut = QORAdopt(path.Clone());
    // Drops the given level and all below it, leaving room for the leaf. A path of 4 cut at level
    // 2 loses levels 3 and 2, then gets the leaf as its new level 2. GoTo runs before each removal
    // because the same object may stand at several levels.
    while (cut->GetSize() > level)
        cut->RemoveElement(GoTo(cut.Get(), cut->GetSize() - 1));
    for (int above = 0; above < level; ++above)
        if (const list<QORBaseUnknown>* brothers = cut->BrotherList(GoTo(cut.Get(), above)))
            cut->RemoveElement((*brothers)[0]);
    cut->AddChildElement(&leaf);
    return cut;
}

}  // namespace

HRESULT QORIObjectPathImpl::Count(unsigned* count) {
    if (!count)
        return E_POINTER;
    const QORPathElement* path = PathOf(*this);
    if (!path)
        return E_FAIL;
    *count = path->GetSize();
    return S_OK;
}

HRESULT QORIObjectPathImpl::Item(unsigned index, IUnknown** object) {
    if (!object)
        return E_POINTER;
    const QORPathElement* path = PathOf(*this);
    return HandOut(path ? (*path)[static_cast<int>(index)] : nullptr, object);
}

HRESULT QORIObjectPathImpl::CountBrothers(unsigned index, unsigned* count) {
    if (!count)
        return E_POINTER;
    const auto brothers = BrothersAt(PathOf(*this), index);
    // A level without brothers is a failure, not a count of 0, and the caller's count stays
    // unwritten.
    if (brothers.empty())
        return E_FAIL;
    *count = brothers.size();
    return S_OK;
}

HRESULT QORIObjectPathImpl::BrotherItem(unsigned index, int brother, IUnknown** object) {
    if (!object)
        return E_POINTER;
    return HandOut(list<QORBaseUnknown>(BrothersAt(PathOf(*this), index))[brother], object);
}

HRESULT QORIObjectPathImpl::SearchPath(const IID& id, QORIObjectPath** found) {
    if (id == IID())
        return E_FAIL;
    if (!found)
        return E_POINTER;
    const QORPathElement* path = PathOf(*this);
    // Runs from the leaf up, so the deepest level with an answer wins. A null path starts at -1
    // and goes straight to the failure. On success the caller's reference is taken before the
    // temporary cut path is released.
    for (int level = path ? path->GetSize() - 1 : -1; level >= 0; --level)
        if (QORBaseUnknown* object = FindAnswerAt(*path, level, id))
            return CutAt(*path, level, *object)->QueryInterface(IID_QORIObjectPath, reinterpret_cast<void**>(found));
    return E_FAIL;
}

HRESULT QORIObjectPathImpl::InsertItem(unsigned index, IUnknown* object) {
    QORPathElement* path = PathOf(*this);
    const auto item = Query<QORBaseUnknown>(object, IID_QORBaseUnknown);
    if (!path || !item)
        return E_FAIL;
    // Index 0 needs a father for the whole path; any other index hangs the item under the level
    // before it. With 3 levels, index 3 appends, while index 4 finds no father and fails.
    if (index == 0)
        path->AddFatherElement(item.Get());
    else if (QORBaseUnknown* father = GoTo(path, index - 1))
        path->AddChildElement(item.Get(), father);
    else
        return E_FAIL;
    return S_OK;
}

HRESULT QORIObjectPathImpl::InsertBrother(unsigned index, int brother, IUnknown* object) {
    QORPathElement* path = PathOf(*this);
    const auto item = Query<QORBaseUnknown>(object, IID_QORBaseUnknown);
    const auto brothers = BrothersAt(path, index);
    // A null path is caught here too, since BrothersAt returns an empty row for it. A position
    // equal to the number of brothers is allowed and means after the last one.
    if (!item || brothers.empty() || brother < 0 || brother > std::ssize(brothers))
        return E_FAIL;
    // BrothersAt moved only its copy's cursor, so the real path's cursor must still be put on this
    // level. With 2 brothers, position 0 goes in after the element and position 2 after
    // brothers[1].
    QORBaseUnknown* element = GoTo(path, index);
    path->AddBrotherElement(item.Get(), brother == 0 ? element : brothers[brother - 1]);
    return S_OK;
}
