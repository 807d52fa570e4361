/*
 * Keeps a path of objects from root to leaf, with optional lists of brothers beside a level, and
 * edits and searches it. Objects are reduced by QORImplOf before they are stored or looked up, and
 * LevelOf turns an object into its level. Levels shift only in Insert and RemoveLevel, which keep
 * the elements, the brothers' level numbers and the cursor in step. One path can be registered as
 * the current one; that pointer does not own it.
 */
#include "qor/scene/QORPathElement.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORPathElement, QORBaseUnknown)

namespace {

/// Most paths are this short, and then take a single allocation.
constexpr int kUsualDepth = 4;

QORPathElement* currentPath = nullptr;

}  // namespace

QORPathElement::QORPathElement(QORBaseUnknown* object) {
    QORPathElement::AddChildElement(object);
}

QORPathElement::~QORPathElement() {
    // Keeps GetCurrent from returning a destroyed path.
    if (currentPath == this)
        currentPath = nullptr;
}

QORPathElement* QORPathElement::Clone() const {
    return new QORPathElement(*this);
}

bool QORPathElement::operator==(const QORPathElement& other) const {
    // Paths mostly differ at the leaf.
    return std::equal(m_elements.rbegin(), m_elements.rend(), other.m_elements.rbegin(), other.m_elements.rend(),
                      [](const auto& a, const auto& b) { return a == b || a->IsEqual(b.Get()); });
}

int QORPathElement::IsEqual(const QORBaseUnknown* other) const {
    const auto* path = QORKindCast<QORPathElement>(QORImplOf(other));
    return path && *this == *path;
}

void QORPathElement::AddFatherElement(QORBaseUnknown* object, QORBaseUnknown* child) {
    object = QORImplOf(object);
    // A null or unknown child counts as the root. In the path A, B, adding X above B gives A, X,
    // B.
    const int level = std::max(LevelOf(child), 0);
    if (object && object != (*this)[level])
        Insert(level, *object);
}

void QORPathElement::AddChildElement(QORBaseUnknown* object, QORBaseUnknown* father) {
    object = QORImplOf(object);
    if (!object)
        return;
    // A known father gets the object right below it, and the old lower levels move down: A, B with
    // X under A becomes A, X, B. This way skips the cursor reset at the end.
    if (const int level = LevelOf(father); level >= 0)
        return Insert(level + 1, *object);
    if (object != GetLeaf())
        Insert(GetSize(), *object);
    m_cursor.ToTop();
}

void QORPathElement::AddBrotherElement(QORBaseUnknown* object, QORBaseUnknown* previous) {
    object = QORImplOf(object);
    previous = QORImplOf(previous);
    if (!object)
        return;
    if (m_elements.empty())
        return Insert(0, *object);

    // The path itself is tried first, then the brothers of each level.
    int level = LevelOf(previous);
    for (const Brothers& brothers : m_brothers)
        if (level < 0 && brothers.objects.Contains(previous))
            level = brothers.level;
    const bool append = level < 0;
    // An unknown previous means the level under the cursor, or the leaf if there is none, and the
    // object goes last there.
    if (append)
        level = CurrentElement() ? m_cursor.Current() : GetSize() - 1;

    // An entry created here never stays empty, because an empty list cannot already contain the
    // object.
    Brothers& brothers = BrothersAt(level);
    if (brothers.objects.Contains(object))
        return;
    // Both lists take the object at the same place, so that an index means the same brother in
    // each; RemoveBrothersFrom relies on this when it cuts both to one length.
    const int place = append ? brothers.objects.Size() : brothers.objects.IndexOf(previous) + 1;
    brothers.objects.Insert(place, object);
    brothers.references.emplace(brothers.references.begin() + place, object);
}

void QORPathElement::RemoveElement(QORBaseUnknown* object) {
    // An object on the path goes together with the brothers of its level, and the levels below
    // move up. Only an object that is not on the path is looked for among the brothers.
    if (const int level = LevelOf(object); level >= 0)
        RemoveLevel(level);
    else
        RemoveBrothersFrom(QORImplOf(object));
}

void QORPathElement::RemoveChildElement(QORBaseUnknown* father) {
    if (const int level = LevelOf(father); level >= 0)
        Truncate(level + 1);
}

void QORPathElement::Empty() {
    Truncate(0);
}

const list<QORBaseUnknown>* QORPathElement::BrotherList(const QORBaseUnknown* element) const {
    // An element that is not on the path has level -1, which matches no entry.
    const auto found = std::ranges::find(m_brothers, LevelOf(element), &Brothers::level);
    return found == m_brothers.end() ? nullptr : &found->objects;
}

int QORPathElement::Search(const QORBaseUnknown* object) const {
    return LevelOf(object) >= 0;
}

QORBaseUnknown* QORPathElement::FindElement(const IID& id) const {
    // Runs towards the root, so the lowest element that answers wins. Detach hands its reference
    // to the caller.
    for (int level = FirstSearchLevel(); level >= 0; --level)
        if (auto answer = Query<QORBaseUnknown>((*this)[level], id))
            return answer.Detach();
    return nullptr;
}

QORBaseUnknown* QORPathElement::FindObject(const IID& id) const {
    const auto answer = QORAdopt(QORPathElement::FindElement(id));
    // The implementation gets a reference of its own before answer drops the one from FindElement.
    return QORRef(QORImplOf(answer.Get())).Detach();
}

QORPathElement* QORPathElement::GetSubPath(const QORListValQORString& names, int& nameIndex) const {
    // The level counts before the order of names. With names P, Q, a search from a leaf that is
    // only a Q returns the whole path and nameIndex 1, even if the father is a P.
    for (int level = FirstSearchLevel(); level >= 0; --level) {
        QORBaseUnknown& element = *m_elements[level];
        nameIndex = 0;
        for (const QORString& name : names) {
            if (element.IsAKindOf(name.CStr()) || QORAdopt(element.QueryInterface(name.CStr()))) {
                // The head is a new copy that passes to the caller; this path stays as it is.
                QORPathElement* head = Clone();
                head->Truncate(level + 1);
                head->m_cursor.ToTop();
                head->m_searchOffset = 0;
                return head;
            }
            ++nameIndex;
        }
    }
    nameIndex = -1;
    return nullptr;
}

void QORPathElement::SetOffsetForSearch(int offset) {
    m_searchOffset = std::max(offset, 0);
}

void QORPathElement::SaveOriginalPath(QORPathElement* /*original*/) {}

QORPathElement* QORPathElement::GetOriginalPath() const {
    return nullptr;
}

void QORPathElement::SetCurrent(QORPathElement* path) {
    currentPath = path;
}

QORPathElement* QORPathElement::GetCurrent() {
    return currentPath;
}

/// An object may occur at several levels: the one under the cursor is meant, or else the lowest.
int QORPathElement::LevelOf(const QORBaseUnknown* object) const {
    object = QORImplOf(object);
    if (!object)
        return -1;
    if (object == CurrentElement())
        return m_cursor.Current();
    // Runs past the root to -1 if the object is not on the path.
    int level = GetSize() - 1;
    while (level >= 0 && m_elements[level] != object)
        --level;
    return level;
}

void QORPathElement::Insert(int level, QORBaseUnknown& object) {
    m_elements.reserve(kUsualDepth);
    m_elements.emplace(m_elements.begin() + level, &object);
    m_cursor.Inserted(level);
    // Brothers at the insertion level move down with their element: inserting at 1 turns level 1
    // into 2.
    for (Brothers& brothers : m_brothers)
        if (brothers.level >= level)
            ++brothers.level;
}

void QORPathElement::RemoveLevel(int level) {
    // Must come before the renumbering, or the brothers of the next level would take over this
    // number and be erased too.
    std::erase_if(m_brothers, [level](const Brothers& brothers) { return brothers.level == level; });
    for (Brothers& brothers : m_brothers)
        if (brothers.level > level)
            --brothers.level;
    m_cursor.Removed(level);
    m_elements.erase(m_elements.begin() + level);
}

void QORPathElement::Truncate(int size) {
    while (GetSize() > size)
        RemoveLevel(GetSize() - 1);
}

QORPathElement::Brothers& QORPathElement::BrothersAt(int level) {
    const auto found = std::ranges::find(m_brothers, level, &Brothers::level);
    return found != m_brothers.end() ? *found : m_brothers.emplace_back(Brothers{level, {}, {}});
}

void QORPathElement::RemoveBrothersFrom(const QORBaseUnknown* brother) {
    const auto holder = std::ranges::find_if(m_brothers, [&](auto& some) { return some.objects.Contains(brother); });
    if (holder == m_brothers.end())
        return;
    // Cuts the list from this brother on: of A, B, C, removing B leaves A. If nothing is left the
    // entry goes as well, so that no entry is ever empty.
    const int kept = holder->objects.IndexOf(brother);
    holder->objects.Items().resize(kept);
    holder->references.resize(kept);
    if (kept == 0)
        m_brothers.erase(holder);
}
