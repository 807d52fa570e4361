#pragma once

#include <vector>

#include "qor/scene/QORPathCursor.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

/// A path of model objects, root first. Counted, yet also a value; a copy takes the cursor along.
///
/// It holds a reference on the implementation (`GetImpl`) of each object that it is given, and ignores null.
class QOR_PLATFORM_API QORPathElement : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORPathElement)

public:
    QORPathElement() = default;
    explicit QORPathElement(QORBaseUnknown* object);
    QORPathElement(const QORPathElement&) = default;
    QORPathElement& operator=(const QORPathElement&) = default;
    ~QORPathElement() override;

    /// The caller releases the copy.
    virtual QORPathElement* Clone() const;

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    /// Null out of range. No reference is added, here or by the cursor's operations.
    QORBaseUnknown* operator[](int index) const {
        return index >= 0 && index < GetSize() ? m_elements[index].Get() : nullptr;
    }
    QORBaseUnknown* GetLeaf() const { return (*this)[GetSize() - 1]; }

    /// Level by level, by `IsEqual`. Brothers do not count.
    bool operator==(const QORPathElement& other) const;
    int IsEqual(const QORBaseUnknown* other) const override;

    // Building

    /// Puts `object` right above `child`, or on top when that is null or absent. Adding the top again does nothing.
    virtual void AddFatherElement(QORBaseUnknown* object, QORBaseUnknown* child = nullptr);
    /// Puts `object` right below `father`. When that is null or absent it becomes the leaf, unless it is already, and
    /// the cursor goes back to the top.
    virtual void AddChildElement(QORBaseUnknown* object, QORBaseUnknown* father = nullptr);
    /// Puts `object` right after `previous`, which is an element or a brother. When that is null or absent, it becomes
    /// the last brother of the element under the cursor, or else of the leaf. A level holds a brother once.
    virtual void AddBrotherElement(QORBaseUnknown* object, QORBaseUnknown* previous = nullptr);
    /// Removes an element with its brothers, or a brother with those after it. A walk under way skips nothing.
    virtual void RemoveElement(QORBaseUnknown* object);
    /// Removes all that lies below `father`.
    virtual void RemoveChildElement(QORBaseUnknown* father);
    void Empty();

    /// Null when `element` has none. The list lasts until the path changes.
    const list<QORBaseUnknown>* BrotherList(const QORBaseUnknown* element) const;

    // Walking. After an `Init...` the first step gives that end; a step past an end gives null, and one back the end.

    void InitToTopElement() const { m_cursor.ToTop(); }
    void InitToLeafElement() const { m_cursor.ToLeaf(GetSize()); }
    QORBaseUnknown* NextChildElement() const { return (*this)[m_cursor.Down(GetSize())]; }
    QORBaseUnknown* NextFatherElement() const { return (*this)[m_cursor.Up()]; }
    QORBaseUnknown* NextRightElement() const { return NextChildElement(); }
    QORBaseUnknown* NextLeftElement() const { return NextFatherElement(); }
    QORBaseUnknown* CurrentElement() const { return (*this)[m_cursor.Current()]; }

    // Searching, from the leaf upwards

    /// 1 when `object` is an element.
    virtual int Search(const QORBaseUnknown* object) const;
    /// The element that is `object`, with no reference added; or null.
    QORBaseUnknown* FindElement(const QORBaseUnknown* object) const { return (*this)[LevelOf(object)]; }
    /// The first answer to an interface or class identifier, with one reference; or null.
    virtual QORBaseUnknown* FindElement(const IID& id) const;
    /// As `FindElement`, but the element itself in place of its answer.
    virtual QORBaseUnknown* FindObject(const IID& id) const;
    /// A new path, for the caller to release, down to the first element that answers one of the interface or class
    /// `names`; `nameIndex` says which, counting from 0. Null, and -1, when no element does.
    virtual QORPathElement* GetSubPath(const QORListValQORString& names, int& nameIndex) const;
    /// Has the last three pass over that many elements at the leaf end.
    virtual void SetOffsetForSearch(int offset);

    /// The path that this one was cut from, with one reference. A plain path keeps none.
    virtual void SaveOriginalPath(QORPathElement* original);
    virtual QORPathElement* GetOriginalPath() const;

    virtual void SetInteractiveContext(QORVisInteractiveContext context) { m_context = context; }
    virtual QORVisInteractiveContext GetInteractiveContext() const { return m_context; }

    /// Set on a path whose elements are made anew at each pick, so that selections must match them by `IsEqual`.
    void SetFlag(int flag) { m_flag = flag != 0; }
    int GetFlag() const { return m_flag; }

    /// The path being decoded, for the whole process. It is not referenced, and forgotten when it dies.
    static void SetCurrent(QORPathElement* path);
    static QORPathElement* GetCurrent();

private:
    struct Brothers {
        int level;
        list<QORBaseUnknown> objects;
        std::vector<QORRef<QORBaseUnknown>> references;
    };

    int LevelOf(const QORBaseUnknown* object) const;
    int FirstSearchLevel() const { return GetSize() - 1 - m_searchOffset; }
    void Insert(int level, QORBaseUnknown& object);
    void RemoveLevel(int level);
    void Truncate(int size);
    Brothers& BrothersAt(int level);
    void RemoveBrothersFrom(const QORBaseUnknown* brother);

    std::vector<QORRef<QORBaseUnknown>> m_elements;
    std::vector<Brothers> m_brothers;
    mutable qor::PathCursor m_cursor;
    int m_searchOffset = 0;
    QORVisInteractiveContext m_context = QORNoContext;
    bool m_flag = false;
};
