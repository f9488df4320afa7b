#include "common/page_bindings.h"
#include "common/up_down.h"
#include "hero/hero_file.h"
#include "site/site_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// The controls of a site page, each bound to its field by a row.
struct SiteControls {
    QWidget page;
    QLineEdit *name = new QLineEdit(&page);
    UpDown *value = new UpDown(&page);
    QLineEdit *valueEdit = new QLineEdit(&page);
    QComboBox *power = new QComboBox(&page);
    QCheckBox *canBeRazed = new QCheckBox(&page);
    QCheckBox *operationalAnimation = new QCheckBox(&page);
    QCheckBox *razedAnimation = new QCheckBox(&page);

    QList<FieldBinding> rows() const
    {
        return {
            {"name", name},
            {"value", value, valueEdit},
            {"power", power},
            {"canBeRazed", canBeRazed},
            {"operationalAnimation", operationalAnimation},
            {"razedAnimation", razedAnimation},
        };
    }
};

// The fields of the record's layout that set-up over the rows finds left
// out, the page's own fields aside.
template <typename Format>
QStringList FieldsLeftOut(const QList<FieldBinding> &rows, std::initializer_list<std::string_view> ownFields)
{
    std::vector<int> rowOfField;
    FieldBinder binder(rows, rowOfField);
    typename Format::Record record;
    Format::Layout(binder, record);
    return binder.FieldsLeftOut(ownFields);
}

} // namespace

// A page's set-up finds every field of its kind's layout that no row binds
// and the page does not show by means of its own; the page then stops the
// program, naming them.
class PageBindingsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldNoRowBindsIsNamed_data();
    void everyFieldNoRowBindsIsNamed();
    void aPageOwnFieldCoversEveryEntryAndMember();
};

void PageBindingsTest::everyFieldNoRowBindsIsNamed_data()
{
    QTest::addColumn<QStringList>("unbound");
    QTest::addColumn<QStringList>("ownFields");
    QTest::addColumn<QStringList>("leftOut");
    QTest::newRow("every field bound") << QStringList() << QStringList() << QStringList();
    QTest::newRow("one row deleted") << QStringList{"razedAnimation"} << QStringList() << QStringList{"razedAnimation"};
    QTest::newRow("two rows deleted, in the layout's order")
        << QStringList{"razedAnimation", "name"} << QStringList() << QStringList{"name", "razedAnimation"};
    QTest::newRow("a row deleted for a field the page shows itself")
        << QStringList{"razedAnimation"} << QStringList{"razedAnimation"} << QStringList();
    QTest::newRow("another field the page's own")
        << QStringList{"razedAnimation"} << QStringList{"canBeRazed"} << QStringList{"razedAnimation"};
}

void PageBindingsTest::everyFieldNoRowBindsIsNamed()
{
    QFETCH(QStringList, unbound);
    QFETCH(QStringList, ownFields);
    QFETCH(QStringList, leftOut);
    const SiteControls controls;
    QList<FieldBinding> rows = controls.rows();
    rows.removeIf([&](const FieldBinding &row) { return unbound.contains(QLatin1String(row.field.name)); });
    std::vector<std::string> ownNames;
    for (const QString &own : ownFields)
        ownNames.push_back(own.toStdString());
    std::vector<std::string_view> own(ownNames.begin(), ownNames.end());
    std::vector<int> rowOfField;
    FieldBinder binder(rows, rowOfField);
    SiteRecord site;
    SiteFormat::Layout(binder, site);
    QCOMPARE(binder.FieldsLeftOut(own), leftOut);
}

// The hero page shows its levels in the level table: naming "levels" as
// its own leaves out no member of any level, and none of the hero's other
// fields.
void PageBindingsTest::aPageOwnFieldCoversEveryEntryAndMember()
{
    const QStringList withoutLevels = FieldsLeftOut<HeroFormat>({}, {"levels"});
    QCOMPARE(withoutLevels.first(), QStringLiteral("maleName"));
    QVERIFY(withoutLevels.contains(QStringLiteral("moveBonuses[3]")));
    QVERIFY(withoutLevels.filter(QStringLiteral("levels")).isEmpty());
    const QStringList everyField = FieldsLeftOut<HeroFormat>({}, {});
    QVERIFY(everyField.contains(QStringLiteral("levels[0].maleLevelName")));
    QVERIFY(everyField.contains(QStringLiteral("levels[9].gender")));
    QCOMPARE(everyField.size() - withoutLevels.size(), 10 * 10);
}

QTEST_MAIN(PageBindingsTest)
#include "test_page_bindings.moc"
