#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "qor/system/QORBaseUnknown.h"

/// Routes objects by their class, through the meta classes: each row names a class, and an object takes the row of
/// the most derived of its classes that has one.
///
///     static const QORKindTable<Handler> kHandlers{
///         {QORAddManipulatorOnPath::MetaObject(), &Manager::AddOnPath},
///         {QORAddManipulator::MetaObject(), &Manager::Add},
///     };
///
/// The rows are checked once, when the table is built: a class comes before its bases, and only once. So the rows read
/// from the top as the table routes, and a row that could never be taken is an error at once rather than a
/// notification that quietly goes to the handler of its base.
template <class Value>
class QORKindTable {
public:
    struct Row {
        const QORMetaClass* kind;
        Value value;
    };

    /// Throws std::logic_error when a row names no class, or a class that is, or derives from, that of an earlier row.
    QORKindTable(std::initializer_list<Row> rows) : m_rows(rows) {
        for (auto later = m_rows.begin(); later != m_rows.end(); ++later) {
            if (!later->kind)
                throw std::logic_error("a row of a kind table names no class");
            for (auto earlier = m_rows.begin(); earlier != later; ++earlier)
                if (later->kind->IsAKindOf(earlier->kind))
                    throw std::logic_error(std::string("the row of ") + later->kind->IsA() + " comes after that of " +
                                           earlier->kind->IsA() + ", which hides it");
        }
    }

    /// The value of the row of the most derived class of `object`; null when none of its classes has a row.
    const Value* Find(const QORBaseUnknown& object) const {
        for (const QORMetaClass* meta = object.GetMetaObject(); meta; meta = meta->GetBaseMetaObject())
            if (const Value* value = FindExactly(meta))
                return value;
        return nullptr;
    }

    /// The value of the row of `meta` itself, not of a base; null when it has none.
    const Value* FindExactly(const QORMetaClass* meta) const {
        for (const Row& row : m_rows)
            if (row.kind == meta)
                return &row.value;
        return nullptr;
    }

private:
    std::vector<Row> m_rows;
};
