/*
 * Checks QORKindTable, which finds a value by class, on a small tree: Square under Polygon under
 * Shape, Circle under Shape, and Label apart. Find also accepts an object whose base has a row,
 * while FindExactly wants a row for the class itself. Rows are tested in order of specialisation,
 * and the constructor throws when one could not be reached.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "qor/system/QORKindTable.h"

namespace {

using testing::HasSubstr;

class Shape : public QORBaseUnknown {
    QOR_DECLARE_CLASS(Shape)
};
QOR_IMPLEMENT_CLASS(Shape, QORBaseUnknown)

class Polygon : public Shape {
    QOR_DECLARE_CLASS(Polygon)
};
QOR_IMPLEMENT_CLASS(Polygon, Shape)

class Square : public Polygon {
    QOR_DECLARE_CLASS(Square)
};
QOR_IMPLEMENT_CLASS(Square, Polygon)

class Circle : public Shape {
    QOR_DECLARE_CLASS(Circle)
};
QOR_IMPLEMENT_CLASS(Circle, Shape)

class Label : public QORBaseUnknown {
    QOR_DECLARE_CLASS(Label)
};
QOR_IMPLEMENT_CLASS(Label, QORBaseUnknown)

std::string RouteOf(const QORKindTable<std::string>& table, const QORBaseUnknown& object) {
    const std::string* route = table.Find(object);
    return route ? *route : "none";
}

TEST(KindTable, AnObjectTakesTheRowOfItsMostDerivedClass) {
    // Polygon has to stand before Shape, because a base placed first would hide it and be refused.
    const QORKindTable<std::string> table{
        {Polygon::MetaObject(), "polygon"},
        {Shape::MetaObject(), "shape"},
    };
    EXPECT_EQ(RouteOf(table, Square()), "polygon");
    EXPECT_EQ(RouteOf(table, Polygon()), "polygon");
    EXPECT_EQ(RouteOf(table, Circle()), "shape");
    EXPECT_EQ(RouteOf(table, QORBaseUnknown()), "none");

    // Find serves a Square through the row of Polygon, but Square has no row of its own.
    EXPECT_EQ(table.FindExactly(Square::MetaObject()), nullptr);
    EXPECT_EQ(*table.FindExactly(Shape::MetaObject()), "shape");
    EXPECT_EQ(table.FindExactly(nullptr), nullptr);
}

TEST(KindTable, RefusesARowThatAnEarlierOneHides) {
    struct Case {
        const char* what;
        QORMetaClass* first;
        QORMetaClass* second;
        const char* message;
    };
    const Case cases[] = {
        {"a base first", Shape::MetaObject(), Square::MetaObject(), "the row of Square comes after that of Shape"},
        {"the same class twice", Circle::MetaObject(), Circle::MetaObject(),
         "the row of Circle comes after that of Circle"},
        {"no class", Shape::MetaObject(), nullptr, "names no class"},
    };
    for (const Case& c : cases) {
        try {
            // The unrelated Label row between the two shows that a hidden row is noticed even when
            // it does not directly follow the one hiding it.
            const QORKindTable<int> table{{c.first, 1}, {Label::MetaObject(), 0}, {c.second, 2}};
            // Reached only if the constructor did not throw; the loop still goes on to the
            // remaining cases.
            ADD_FAILURE() << c.what << " was taken";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
}

}  // namespace
