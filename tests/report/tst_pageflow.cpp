// Pieces flowed down pages, on made-up heights: where each lands, and which
// pieces stay together across a page's foot.
#include <QtTest>

#include "report/PageFlow.h"

namespace {

// A slab as a test gives it: its height, the gap before it, and whether it
// keeps with the next one.
struct Piece {
    qreal height;
    qreal gapBefore = 0;
    bool keepWithNext = false;
};

// Where a slab lands: its page and its top on that page.
struct Place {
    int page;
    qreal top;
    friend bool operator==(const Place&, const Place&) = default;
};

// Found by QCOMPARE for a failure's message.
char* toString(const Place& place)
{
    return qstrdup(QStringLiteral("page %1 at %2").arg(place.page).arg(place.top).toLatin1().constData());
}

using Pieces = QList<Piece>;
using Places = QList<Place>;

constexpr qreal PageHeight = 100;

// The slabs' places in the order of the pages.
Places placesOf(const std::vector<Page>& pages)
{
    Places places;
    for (int page = 0; page < int(pages.size()); ++page) {
        for (const PlacedSlab& placed : pages[page])
            places.append({page, placed.top});
    }
    return places;
}

// Lines of a paragraph, each 10 high.
void addLines(PageFlow& flow, int count, bool keepsWithNext)
{
    const std::size_t first = flow.size();
    for (int i = 0; i < count; ++i)
        flow.add({10, 0, false, {}});
    flow.keepParagraph(first, keepsWithNext);
}

} // namespace

Q_DECLARE_METATYPE(Pieces)
Q_DECLARE_METATYPE(Places)

class PageFlowTest : public QObject {
    Q_OBJECT

private slots:
    void placesSlabs_data();
    void placesSlabs();
    void anEmptyFlowIsOneEmptyPage();
    void keepsParagraphLinesTogether_data();
    void keepsParagraphLinesTogether();
};

void PageFlowTest::placesSlabs_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<Places>("expected");

    QTest::newRow("slabs that fit share a page") << Pieces{{30}, {30}, {30}} << Places{{0, 0}, {0, 30}, {0, 60}};
    QTest::newRow("a slab that fits exactly stays") << Pieces{{50}, {50}} << Places{{0, 0}, {0, 50}};
    QTest::newRow("a slab that does not fit starts the next page") << Pieces{{60}, {50}} << Places{{0, 0}, {1, 0}};
    QTest::newRow("gaps count between slabs") << Pieces{{40}, {30, 10}} << Places{{0, 0}, {0, 50}};
    QTest::newRow("a gap that pushes a slab past the foot") << Pieces{{60}, {35, 10}} << Places{{0, 0}, {1, 0}};
    QTest::newRow("no gap at the top of a page") << Pieces{{60}, {50, 10}, {20, 10}} << Places{{0, 0}, {1, 0}, {1, 60}};
    QTest::newRow("a heading would be alone at the foot")
        << Pieces{{80}, {10, 5, true}, {20}} << Places{{0, 0}, {1, 0}, {1, 10}};
    QTest::newRow("a chain of kept slabs moves as one")
        << Pieces{{40}, {20, 0, true}, {20, 0, true}, {30}} << Places{{0, 0}, {1, 0}, {1, 20}, {1, 40}};
    QTest::newRow("a chain that fits stays")
        << Pieces{{40}, {20, 0, true}, {20, 0, true}, {20}} << Places{{0, 0}, {0, 40}, {0, 60}, {0, 80}};
    QTest::newRow("a keep at the flow's end keeps nothing") << Pieces{{80}, {20, 0, true}} << Places{{0, 0}, {0, 80}};
    // Moving it would help no page: it starts where the page has room.
    QTest::newRow("a chain taller than a page is split where it must")
        << Pieces{{20}, {60, 0, true}, {60, 0, true}, {60}} << Places{{0, 0}, {0, 20}, {1, 0}, {2, 0}};
    QTest::newRow("a slab taller than a page takes a page of its own")
        << Pieces{{30}, {150}, {30}} << Places{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("a first slab taller than a page leaves no empty page before it")
        << Pieces{{150, 10}} << Places{{0, 0}};
}

void PageFlowTest::placesSlabs()
{
    QFETCH(Pieces, pieces);
    QFETCH(Places, expected);

    PageFlow flow;
    for (const Piece& piece : pieces)
        flow.add({piece.height, piece.gapBefore, piece.keepWithNext, {}});
    const std::vector<Page> pages = flow.paginate(PageHeight);

    QCOMPARE(placesOf(pages), expected);
    // No page is left over after the last slab.
    QCOMPARE(int(pages.size()), expected.last().page + 1);
}

void PageFlowTest::anEmptyFlowIsOneEmptyPage()
{
    const std::vector<Page> pages = PageFlow().paginate(PageHeight);
    QCOMPARE(pages.size(), 1u);
    QVERIFY(pages.front().empty());
}

void PageFlowTest::keepsParagraphLinesTogether_data()
{
    QTest::addColumn<qreal>("above");        // the height taken before the paragraph
    QTest::addColumn<int>("lines");          // each 10 high
    QTest::addColumn<bool>("keepsWithNext"); // a 10 high slab follows
    QTest::addColumn<Places>("expected");    // of the lines, and of the slab after them

    QTest::newRow("room for all") << 10.0 << 3 << false << Places{{0, 10}, {0, 20}, {0, 30}, {0, 40}};
    QTest::newRow("a first line alone at the foot moves on")
        << 90.0 << 3 << false << Places{{1, 0}, {1, 10}, {1, 20}, {1, 30}};
    QTest::newRow("a last line alone at the head takes one along")
        << 70.0 << 4 << false << Places{{0, 70}, {0, 80}, {1, 0}, {1, 10}, {1, 20}};
    QTest::newRow("a long paragraph breaks in its middle")
        << 70.0 << 6 << false << Places{{0, 70}, {0, 80}, {0, 90}, {1, 0}, {1, 10}, {1, 20}, {1, 30}};
    QTest::newRow("the last line stays with what follows") << 85.0 << 1 << true << Places{{1, 0}, {1, 10}};
    QTest::newRow("without keeping, what follows moves alone") << 85.0 << 1 << false << Places{{0, 85}, {1, 0}};
    QTest::newRow("a two-line paragraph never splits") << 90.0 << 2 << false << Places{{1, 0}, {1, 10}, {1, 20}};
}

void PageFlowTest::keepsParagraphLinesTogether()
{
    QFETCH(qreal, above);
    QFETCH(int, lines);
    QFETCH(bool, keepsWithNext);
    QFETCH(Places, expected);

    PageFlow flow;
    flow.add({above, 0, false, {}});
    addLines(flow, lines, keepsWithNext);
    flow.add({10, 0, false, {}});

    QCOMPARE(placesOf(flow.paginate(PageHeight)).mid(1), expected);
}

QTEST_MAIN(PageFlowTest)
#include "tst_pageflow.moc"
