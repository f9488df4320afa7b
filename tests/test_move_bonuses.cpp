/*
 * Tests the rule on the army and hero pages that no terrain may be held by two of a record's four
 * move-bonus lists. Each table row is built once per page from kPages. ShowMoveBonuses loads a new
 * record with the given bonuses into that page and hands back its four combo boxes. The test then
 * picks an index, presses a key or turns the wheel on one box, and reads back the four current
 * indexes along with the warning messages the fixture collected. Loading a record from code must
 * never run the rule.
 */
#include "support/editor_fixture.h"
#include "support/kind_rows.h"
#include "support/page_checks.h"

#include <QComboBox>
#include <QWheelEvent>

#include <map>

namespace {

// Messages are compared with this exact text, one copy per time the rule fires.
const QString kTwice = QStringLiteral("You cannot select the same move bonus twice!");

// The pages whose four move-bonus lists hold no terrain twice, and the
// object names of their lists.
struct MoveBonusPage {
    const char *name;
    std::size_t kind;
    std::array<const char *, 4> lists;
};

const MoveBonusPage kPages[] = {
    {"army", kKindIndexOf<ArmyRecord>, {"MoveComboBox1", "MoveComboBox2", "MoveComboBox3", "MoveComboBox4"}},
    {"hero", kKindIndexOf<HeroRecord>, {"HeroMove1", "HeroMove2", "HeroMove3", "HeroMove4"}},
};

// The page of the kind in front, showing a new record with the move bonuses
// given; its four lists.
std::array<QComboBox *, 4> ShowMoveBonuses(EditorFixture &editor, std::size_t kind, const QList<int> &bonuses)
{
    // The kind must be one of kPages' kinds, because the iterator from find_if is dereferenced
    // without a check.
    const MoveBonusPage &shown =
        *std::find_if(std::begin(kPages), std::end(kPages), [kind](const auto &page) { return page.kind == kind; });
    std::array<QComboBox *, 4> lists{};
    WithKind(kind, [&]<typename Format>(const Format &) {
        using Record = typename Format::Record;
        // Kinds without moveBonuses compile to nothing, which leaves every list null.
        if constexpr (requires(Record record) { record.moveBonuses; }) {
            Record record;
            // This copies at most four values into the record's bonuses; every caller passes
            // exactly four.
            std::copy(bonuses.begin(), bonuses.end(), record.moveBonuses.begin());
            editor.showPage(kind);
            auto *page = editor.page<RecordPage<Record>>();
            page->showRecord(record);
            for (std::size_t i = 0; i < lists.size(); ++i)
                lists[i] = page->template findChild<QComboBox *>(QLatin1String(shown.lists[i]));
        }
    });
    return lists;
}

QList<int> Shown(const std::array<QComboBox *, 4> &lists)
{
    QList<int> shown;
    for (const QComboBox *list : lists)
        shown.append(list->currentIndex());
    return shown;
}

// One notch of the mouse wheel over the box, turned away from the user
// (up) or towards them.
void TurnWheel(QComboBox *box, bool up)
{
    const QPointF at = box->rect().center();
    QWheelEvent notch(at, box->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &notch);
}

// A row of a table on the page.
QTestData &RowOn(const MoveBonusPage &page, const char *name)
{
    // Rows are named like "army: Desert twice", and the first column is the page's kind.
    return QTest::addRow("%s: %s", page.name, name) << page.kind;
}

} // namespace

// The move-bonus rule of the army and hero pages, and the keyboard and the
// wheel stepping past the terrains it would refuse, in one table over both.
class MoveBonusesTest : public QObject {
    Q_OBJECT
private slots:
    void pickingAHeldTerrainIsRefused_data();
    void pickingAHeldTerrainIsRefused();
    void keysAndWheelStepPastHeldTerrains_data();
    void keysAndWheelStepPastHeldTerrains();
    void programSetListsNeverRunTheRule_data();
    void programSetListsNeverRunTheRule();
};

void MoveBonusesTest::pickingAHeldTerrainIsRefused_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QList<int>>("after");
    for (const MoveBonusPage &page : kPages) {
        const auto row = [&page](const char *name) -> QTestData & { return RowOn(page, name); };
        // 0 None, 1 Desert, 2 Dungeon, 3 Fly, 4 Forest, 5 Hills, 6 Ice, 7 Marsh
        row("the same terrain twice") << QList<int>{5, 0, 0, 0} << 1 << 5 << 1 << QList<int>{5, 0, 0, 0};
        row("Desert twice") << QList<int>{1, 0, 0, 0} << 2 << 1 << 1 << QList<int>{1, 0, 0, 0};
        // None may appear in several lists, so picking it never raises the message.
        row("None everywhere") << QList<int>{0, 0, 0, 0} << 2 << 0 << 0 << QList<int>{0, 0, 0, 0};
        row("different terrains") << QList<int>{1, 2, 0, 0} << 2 << 3 << 0 << QList<int>{1, 2, 3, 0};
        row("another terrain in the last list") << QList<int>{1, 0, 0, 0} << 3 << 6 << 0 << QList<int>{1, 0, 0, 6};
        row("a repeat from a file blocks a third terrain")
            << QList<int>{5, 5, 0, 0} << 2 << 1 << 1 << QList<int>{5, 5, 0, 0};
        row("a repeat from a file blocks Fly") << QList<int>{5, 5, 0, 0} << 2 << 3 << 1 << QList<int>{5, 5, 0, 0};
        // With Hills and Marsh each held twice from a file, picking Dungeon in the first list
        // leaves it at None and raises the message once.
        row("the message once per repeated terrain") << QList<int>{5, 5, 7, 7} << 0 << 2 << 1 << QList<int>{0, 5, 7, 7};
        // Picking Marsh again in the last list raises the message twice and sets that list to
        // None.
        row("two repeats, picked again") << QList<int>{5, 5, 7, 7} << 3 << 7 << 2 << QList<int>{5, 5, 7, 0};
    }
}

void MoveBonusesTest::pickingAHeldTerrainIsRefused()
{
    QFETCH(std::size_t, kind);
    QFETCH(QList<int>, before);
    QFETCH(int, changed);
    QFETCH(int, picked);
    QFETCH(int, messages);
    QFETCH(QList<int>, after);
    EditorFixture editor;
    const auto lists = ShowMoveBonuses(editor, kind, before);
    // Showing the record with showRecord must not have run the rule.
    QVERIFY(editor.dialogs.messages.isEmpty());
    Pick(lists[static_cast<std::size_t>(changed)], picked);
    // QStringList(n, text) holds n copies, so a count of 0 expects no messages.
    QCOMPARE(editor.dialogs.messages, QStringList(messages, kTwice));
    QCOMPARE(Shown(lists), after);
}

void MoveBonusesTest::keysAndWheelStepPastHeldTerrains_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("stepped");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("reached");
    QTest::addColumn<int>("messages");
    for (const MoveBonusPage &page : kPages) {
        const auto row = [&page](const char *name) -> QTestData & { return RowOn(page, name); };
        // 0 None, 1 Desert, 2 Dungeon, 3 Fly, 4 Forest, 5 Hills, 6 Ice, 7 Marsh
        row("Down passes a terrain held above") << QList<int>{1, 0, 0, 0} << 2 << "Down" << 2 << 0;
        row("the wheel passes it too") << QList<int>{1, 0, 0, 0} << 2 << "wheel down" << 2 << 0;
        row("Up passes it back to None") << QList<int>{1, 0, 2, 0} << 2 << "Up" << 0 << 0;
        row("the wheel up likewise") << QList<int>{1, 0, 2, 0} << 2 << "wheel up" << 0 << 0;
        row("Down passes several held below") << QList<int>{0, 2, 1, 3} << 0 << "Down" << 4 << 0;
        row("Page Down passes one") << QList<int>{0, 0, 3, 4} << 2 << "Page Down" << 5 << 0;
        // Marsh, the last terrain, is held, so End stops at Ice.
        row("End stops before a held last terrain") << QList<int>{7, 0, 0, 0} << 1 << "End" << 6 << 0;
        row("a free next terrain as before") << QList<int>{5, 0, 0, 0} << 1 << "Down" << 1 << 0;
        // Every terrain after Forest is held, so the first list keeps Forest.
        row("nothing free below stays put") << QList<int>{4, 5, 6, 7} << 0 << "Down" << 4 << 0;
        row("Home to None") << QList<int>{4, 5, 6, 7} << 3 << "Home" << 0 << 0;
        // With Hills held twice, Down on a free list gives a message and leaves that list at None.
        row("a repeat from a file still meets the rule") << QList<int>{5, 5, 0, 0} << 2 << "Down" << 0 << 1;
    }
}

// The keyboard and the wheel reach every terrain the other lists leave free.
void MoveBonusesTest::keysAndWheelStepPastHeldTerrains()
{
    QFETCH(std::size_t, kind);
    QFETCH(QList<int>, held);
    QFETCH(int, stepped);
    QFETCH(QString, step);
    QFETCH(int, reached);
    QFETCH(int, messages);
    EditorFixture editor;
    const auto lists = ShowMoveBonuses(editor, kind, held);
    QComboBox *list = lists[static_cast<std::size_t>(stepped)];
    const std::map<QString, Qt::Key> keys = {
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},   {"Page Down", Qt::Key_PageDown},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
    };
    // Rows named "wheel up" or "wheel down" turn one notch; every other step name must be a key in
    // the map, or at() throws.
    if (step.startsWith(QStringLiteral("wheel")))
        TurnWheel(list, step.endsWith(QStringLiteral("up")));
    else
        QTest::keyClick(list, keys.at(step));
    // Only the stepped list is expected to change; the other three must keep their values.
    QList<int> expected = held;
    expected[stepped] = reached;
    QCOMPARE(Shown(lists), expected);
    QCOMPARE(editor.dialogs.messages, QStringList(messages, kTwice));
}

void MoveBonusesTest::programSetListsNeverRunTheRule_data()
{
    QTest::addColumn<std::size_t>("kind");
    for (const MoveBonusPage &page : kPages)
        RowOn(page, "one terrain four times");
}

void MoveBonusesTest::programSetListsNeverRunTheRule()
{
    QFETCH(std::size_t, kind);
    EditorFixture editor;
    // The same four boxes are read again at the end, so the page must keep its widgets across New
    // and a second load.
    const auto lists = ShowMoveBonuses(editor, kind, {5, 5, 5, 5});
    editor.trigger("New1");
    ShowMoveBonuses(editor, kind, {5, 5, 5, 5});
    QVERIFY(editor.dialogs.messages.isEmpty());
    QCOMPARE(Shown(lists), (QList<int>{5, 5, 5, 5}));
}

QTEST_MAIN(MoveBonusesTest)
#include "test_move_bonuses.moc"
