#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qor/manager/QORVisManager.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "tests/support/library/Model.h"
#include "tests/support/library/View.h"

namespace qor::test {

/// A root that holds a blue nut at (-4, 0) and an arm at (0, 2), whose red bolt is at (3, 2). Nothing is attached yet.
class ManagerFixture : public testing::Test {
protected:
    static constexpr QORMathPointf kNutPlace{-4, 0, 0};
    static constexpr QORMathPointf kBoltPlace{3, 2, 0};

    static QORVisManager& Manager() { return *QORVisManager::GetVisManager(); }
    static l_QORVisManager& Letter() { return *l_QORVisManager::GetLetterVisManager(); }
    static int CellCount() { return Letter().GetTable().GetCells().Size(); }

    Model model;
    StyledNode& nut = model.Part("nut", kBlue, {-4, 0, 0});
    StyledNode& bolt = model.Part("bolt", kRed, {3, 0, 0});
    StyledNode& arm = model.Group("arm", {&bolt}, {0, 2, 0});
    StyledNode& root = model.Group("root", {&nut, &arm});
    QORRef<QORPathElement> rootPath = PathOf({&root});
    View view;
};

}  // namespace qor::test
