/*
 * Exercises paths of objects and of reps: how they grow and shrink at both ends, how their cursor
 * moves, how brothers and searches work, and what is left when a rep dies. Objects are named by
 * letters, so a path, a walk of its cursor and the expected result can each be written as a short
 * string. Append fills the path, Walk moves the cursor and removes elements, and Text shows what
 * remains.
 */
#include <gtest/gtest.h>

#include <string>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORGraphicElement.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "tests/support/Near.h"

namespace qor::test {
namespace {

class ObjectPaths : public testing::Test {
protected:
    // Valid for 'a' to 'h', the eight objects of the array.
    QORBaseUnknown* Object(char name) { return &objects[name - 'a']; }
    // Finds the letter from the place in the array, so it must be given null or an object of that
    // array.
    char NameOf(const QORBaseUnknown* object) const { return object ? char('a' + (object - objects)) : '-'; }

    void Append(const std::string& names) {
        for (char name : names)
            path.AddChildElement(Object(name));
    }
    /// Brothers follow their element in capitals.
    std::string Text() const {
        std::string text;
        for (int level = 0; level < path.GetSize(); ++level) {
            text += NameOf(path[level]);
            // The list may be null for an element without brothers.
            if (const auto* brothers = path.BrotherList(path[level]))
                for (const QORBaseUnknown* brother : *brothers)
                    text += char(NameOf(brother) - 'a' + 'A');
        }
        return text;
    }
    /// 'v' steps down and '^' up; 'x' removes the element under the cursor.
    std::string Walk(const std::string& steps) {
        std::string met;
        for (char step : steps) {
            // Adds no letter to the result, so "x^^xv" gives three letters and not five.
            if (step == 'x')
                path.RemoveElement(path.CurrentElement());
            else
                met += NameOf(step == 'v' ? path.NextChildElement() : path.NextFatherElement());
        }
        return met;
    }

    // Stands before the path, so the path goes first and lets go of its elements while they still
    // exist.
    QORBaseUnknown objects[8];
    QORPathElement path;
};

TEST_F(ObjectPaths, TheCursorTurnsAtBothEndsAndSurvivesRemovals) {
    Append("abcde");
    // The cursor starts above the top. Going up again gives null and leaves it there, so the next
    // step down meets a once more.
    EXPECT_EQ(Walk("^v^^v"), "-a--a");
    path.InitToLeafElement();
    EXPECT_EQ(Walk("^vv^"), "e--e");
    // Removes e, climbs to d and c, removes c, and the step down from the gap meets d. That leaves
    // abd for the walk from the top.
    EXPECT_EQ(Walk("x^^xv"), "dcd");
    path.InitToTopElement();
    EXPECT_EQ(Walk("vvxvxv"), "abd-");
    EXPECT_EQ(Text(), "a");
    EXPECT_EQ(Object('b')->GetRefCount(), 1u);
}

TEST_F(ObjectPaths, AnEndIsNotRepeatedButAnObjectMayRecur) {
    // The second b is dropped because it equals the leaf, while the last a is kept because c lies
    // between. Null and a father equal to the top are ignored as well.
    Append("abbca");
    path.AddChildElement(nullptr);
    path.AddFatherElement(Object('a'));
    path.AddChildElement(Object('d'), Object('b'));
    path.AddFatherElement(Object('e'));
    EXPECT_EQ(Text(), "eabdca");
    // The upper a stays although it is the same object, and removing the children of b takes off
    // everything below it.
    path.RemoveElement(Object('a'));
    path.RemoveChildElement(Object('b'));
    EXPECT_EQ(Text(), "eab");
}

TEST_F(ObjectPaths, BrothersStayWithTheirLevel) {
    Append("a");
    path.AddBrotherElement(Object('e'));
    path.AddBrotherElement(Object('g'));
    Append("b");
    path.AddBrotherElement(Object('f'), Object('e'));
    path.AddFatherElement(Object('c'));
    EXPECT_EQ(Text(), "caEFGb");
    // Takes g away too, which stood after f in the list; e, which stood before it, stays.
    path.RemoveElement(Object('f'));
    // Puts the cursor on c, and that is where the next brother goes when no element is named.
    Walk("v");
    path.AddBrotherElement(Object('h'));
    EXPECT_EQ(Text(), "cHaEb");
    path.RemoveElement(Object('c'));
    EXPECT_EQ(Text(), "aEb");
    EXPECT_EQ(Object('h')->GetRefCount(), 1u);
}

TEST_F(ObjectPaths, SearchesGoUpFromTheLeaf) {
    const auto upper = QORMake<QORGraphicElementNormale>();
    const auto lower = QORMake<QORGraphicElementGlobalNormale>();
    Append("a");
    path.AddChildElement(upper.Get());
    path.AddChildElement(lower.Get());
    Append("b");
    // The lower element is found although its class is another one: it also counts as a
    // QORGraphicElementNormale, and it is nearer to the leaf.
    EXPECT_EQ(QORAdopt(path.FindElement(QORGraphicElementNormale::ClassId())).Get(), lower.Get());
    EXPECT_FALSE(path.FindElement(QORGraphicElementIntersection::ClassId()));

    // Skips b and the lower element, so the search starts at the upper one. The answer 1 is the
    // index of the class name that matched.
    path.SetOffsetForSearch(2);
    int which = 0;
    const auto head = QORAdopt(path.GetSubPath({"QORRep", "QORGraphicElementNormale"}, which));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->GetLeaf(), upper.Get());
    EXPECT_EQ(which, 1);
    EXPECT_NE(*head, path);
}

TEST(RepPaths, OutliveTheirRepsAndViewpoint) {
    auto viewpoint = QORMake<QOR3DViewpoint>();
    QOR3DBagRep top, leaf;
    auto* middle = new QOR3DBagRep;
    top.SetMatrix(QOR4x4Matrix::Scaling(2, 2, 2));
    middle->SetMatrix(QOR4x4Matrix::Translation({1, 0, 0}));
    QORRepPath path(viewpoint.Get());
    for (QORRep* rep : {&top, middle, &leaf})
        path.AddRep(rep);
    // Combines the two matrices above the leaf: the translation by 1 is scaled by 2.
    EXPECT_TRUE(Near(path.ComputeMatrixAbove(2).GetOrigin(), {2, 0, 0}));

    path.NextChildRep();
    // Raises the count of the original to show that a copy starts with its own count of 1 but
    // takes over the cursor.
    path.AddRef();
    const QORRepPath copy = path;
    middle->Destroy();
    viewpoint.Reset();
    EXPECT_EQ(copy.GetRefCount(), 1u);
    EXPECT_EQ(copy.GetCursorPosition(), 1);
    // The null stands for the destroyed rep and does not mean the end of the path, as the next
    // step still reaches the leaf. HasDeadRep tells the two apart.
    EXPECT_EQ(copy.NextChildRep(), nullptr);
    EXPECT_EQ(copy.NextChildRep(), &leaf);
    EXPECT_TRUE(copy.HasDeadRep());
    EXPECT_EQ(copy.GetViewpoint(), nullptr);
}

}  // namespace
}  // namespace qor::test
