/*
 * Builds scenes with known numbers of triangles and checks the text that the triangle count panel
 * makes of them. NewFace produces geometry from lists of strip and fan sizes, Open lets the panel
 * count and show, and Tabs and Lines read the result back as plain strings. Spacing is evened out
 * on the way, so the checks do not depend on column widths. Other tests feed the panel a count
 * made elsewhere, take its viewer away, and close it in both possible ways.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <regex>

#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/panels/QORTrianglesCountPanel.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;

/// With strips and fans of those numbers of triangles.
QOR3DFaceGP* NewFace(std::vector<int> strips, std::vector<int> fans) {
    // One vertex is enough: all indices are 0 and refer to it. The triangles have no area, but
    // only their number matters here.
    const float vertex[] = {0, 0, 0};
    const auto indicesFor = [](std::vector<int>& lengths) {
        // A strip or fan of n triangles takes n + 2 indices, so {3, 7, 4, 3} becomes {5, 9, 6, 5}
        // and needs 25 indices. The list is changed in place, which is why strips and fans can be
        // passed below as index counts. An empty list gives no indices.
        for (int& length : lengths)
            length += 2;
        return std::vector<int>(std::reduce(lengths.begin(), lengths.end()));
    };
    const std::vector<int> stripIndices = indicesFor(strips), fanIndices = indicesFor(fans);
    return new QOR3DFaceGP(
        {.vertices = vertex, .strips = stripIndices, .stripLengths = strips, .fans = fanIndices, .fanLengths = fans});
}

struct TriangleStatistics : testing::Test, Desk<> {
    // Counting comes first, so the tabs are filled when the panel appears.
    void Open() {
        panel = document->Add<QORTrianglesCountPanel>(&viewer, "Statistics");
        panel->ComputeTrianglesCount();
        panel->SetVisibility(QORDlgShown);
    }

    std::vector<QORDlgTabPage*> Pages() const {
        return panel->Find<QORDlgTabContainer>("TrianglesCountPanelTabContainer")->GetPages();
    }
    std::vector<std::string> Tabs() const {
        std::vector<std::string> titles;
        for (const QORDlgTabPage* page : Pages())
            titles.push_back(page->GetTitle().Str());
        return titles;
    }
    /// With one space between the words.
    std::vector<std::string> Lines(int page) const {
        // Leading blanks vanish, because the group is empty there. Any later run of blanks shrinks
        // to its first character, so a tab followed by spaces stays a tab and the tables can be
        // compared with "3\t2".
        std::vector<std::string> lines;
        for (const QORUnicodeString& line : Pages().at(page)->Find<QORDlgEditor>("TextToDisplayEditor")->GetLines())
            lines.push_back(std::regex_replace(line.Str(), std::regex(R"(^\s+|(\s)\s*)"), "$1"));
        return lines;
    }

    // Weak, so that a test can see the panel disappear instead of keeping it alive.
    QORWeak<QORTrianglesCountPanel> panel;
};

TEST_F(TriangleStatistics, AnEmptySceneHasALabelAndZerosOnEveryLine) {
    Open();
    EXPECT_THAT(Tabs(), ElementsAre("General"));
    EXPECT_EQ(Lines(0).size(), 32u);
    // The whole pattern is optional, which lets empty separator lines pass. Other lines need a
    // label starting with a capital, an equals sign and nothing but zeros, as in "Faces (min, max,
    // mean) = 0 0 0.00".
    for (const std::string& line : Lines(0))
        EXPECT_THAT(line, MatchesRegex("([A-Z].* =( 0| 0.00)+( octets)?)?"));
}

TEST_F(TriangleStatistics, ReportsTotalsAndSizesInAscendingOrder) {
    auto* surface = new QORSurfacicRep;
    // The main face alone makes up the total: 3 + 7 + 4 + 3 + 5 = 22. The strips average 17 / 4 =
    // 4.25. The two levels of detail added next stay out of the total and get tabs of their own.
    surface->AddGeomFace(NewFace({3, 7, 4, 3}, {5}), new QORGraphicAttributeSet);
    surface->AddLOD(NewFace({2, 1}, {}), new QORGraphicAttributeSet, 0.1f);
    surface->AddLOD(NewBoxFace(), new QORGraphicAttributeSet, 1);
    const QOROwnedRep<QOR3DBagRep> scene(Moved(surface, {1, 0, 0}));
    viewer.AddRep(scene.get());
    Open();

    ASSERT_THAT(Tabs(), ElementsAre("General", "Strips", "Fans", "LOD 0", "LOD 1"));
    EXPECT_THAT(Lines(0), IsSupersetOf({"Total triangles = 22", "Strips = 4", "Triangles in the largest = 7",
                                        "Triangles on average = 4.25", "Fans = 1", "With a placement matrix = 1",
                                        "Faces (min, max, mean) = 1 1 1.00"}));
    const char *stripHeadings = "Strip triangles\tNumber of strips", *fanHeadings = "Fan triangles\tNumber of fans";
    // The two strips of 3 triangles share one row, and rows go up by size, not in the order of
    // adding.
    EXPECT_THAT(Lines(1), ElementsAre(stripHeadings, "", "3\t2", "4\t1", "7\t1"));
    EXPECT_THAT(Lines(2), ElementsAre(fanHeadings, "", "5\t1"));
    EXPECT_THAT(Lines(3), ElementsAre(stripHeadings, "", "1\t1", "2\t1", "", fanHeadings, ""));
    // The box face has neither strips nor fans, so both headings stand without rows.
    EXPECT_THAT(Lines(4), ElementsAre(stripHeadings, "", "", fanHeadings, ""));
}

TEST_F(TriangleStatistics, TakesTheApplicationsCountAndOutlivesItsViewer) {
    // The count is taken while the viewer still exists, since the render is built on its support.
    // It is used again after the viewer is destroyed.
    QORTrianglesCountRender render(viewer.GetSupport());
    QOROwnedRep<QORSurfacicRep>(NewBox(kRed))->Draw(render, 1);
    panel = document->Add<QORTrianglesCountPanel>(&viewer, "Statistics");
    viewer.DestroyNow();
    // Neither a count without a viewer nor a null result may add a page.
    panel->ComputeTrianglesCount();
    panel->UseTrianglesCountResults(nullptr);
    EXPECT_TRUE(panel->GetChildren().empty());

    panel->UseTrianglesCountResults(&render);
    EXPECT_EQ(Lines(0)[0], "Total triangles = 12");
    panel->UseTrianglesCountResults(&render);
    EXPECT_EQ(panel->GetChildren().size(), 2u) << "a second report goes beside the first";
}

TEST_F(TriangleStatistics, ItsButtonAndItsWindowCloseItAlsoAfterHiding) {
    for (const bool byButton : {true, false}) {
        Open();
        EXPECT_EQ(panel->GetButtonTitle(QORDlgWithCancel), "Close");
        panel->SetVisibility(QORDlgHidden);
        panel->SetVisibility(QORDlgShown);
        // Either call only has to be accepted here; the panel is gone after Settle has run the
        // pending work.
        EXPECT_TRUE(byButton ? panel->UserCancel() : panel->UserClose());
        Settle();
        EXPECT_FALSE(panel);
    }
}

}  // namespace
}  // namespace qor::test
