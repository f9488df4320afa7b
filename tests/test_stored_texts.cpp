/*
 * Checks that the editor's line edits show a record's long texts whole, with the cursor at 0,
 * after a file is opened, after New and after the hero page changes level. LongTextsOf encodes a
 * sample record of each kind with its texts set to the long constants. The data function pairs
 * each kind with the object names of its boxes and the texts they must show. The test writes the
 * bytes to a file, sets it as the file dialog's answer and triggers Open1, then checks each box
 * and moves its cursor to the end. It then triggers New1 and checks that the cursors are back at
 * 0.
 */
#include "common/up_down.h"
#include "support/army_samples.h"
#include "support/editor_fixture.h"
#include "support/hero_samples.h"
#include "support/hero_windows.h"
#include "support/item_samples.h"
#include "support/site_samples.h"
#include "support/spell_samples.h"

#include <QLineEdit>

namespace {

// Each text as long as its field lets a file hold it.
const QByteArray kArmyName = "Wyvern Warlords";
const QByteArray kHeroMaleName = "Sir Aldric of the Green Marches";
const QByteArray kHeroFemaleName = "Lady Aelfwyn of the Grey Havens";
const QByteArray kLevelMaleName = "Knight-Captain of the West Wall";
const QByteArray kLevelFemaleName = "Lady-Captain of the Western Way";
const QByteArray kLevelSpell = "FIREBALLS";
const QByteArray kLevelDefaultName = "Sixteen letters!";
const QByteArray kSpellName = "Wall of Wyverns";
const QByteArray kSummonedArmy = "WARLORDS";
const QByteArray kItemName = "Wand of Wyvern Fire and Thunder";
const QByteArray kSiteName = "The Wyvern Keep";

// Returns the file bytes of one record of the kind: a sample with its texts replaced by the long
// constants, run through that kind's encoder. A kind that no case names gives empty bytes.
QByteArray LongTextsOf(std::size_t kind)
{
    switch (kind) {
    case kKindIndexOf<ArmyRecord>: {
        ArmyRecord army = SampleArmy();
        army.name = kArmyName.toStdString();
        return AsBytes(ArmyCodec::Encode(army, "LONG"));
    }
    case kKindIndexOf<HeroRecord>: {
        HeroRecord hero = SampleHero();
        hero.maleName = kHeroMaleName.toStdString();
        hero.femaleName = kHeroFemaleName.toStdString();
        // Only level 0 gets long texts, as the level boxes must show them right after Open. The
        // four texts go to the boxes named LevelNamesMaleEdit, LevelNamesFemaleEdit,
        // PowerDescription and DefaultNameEdit, in that order in the data rows.
        hero.levels[0] = {kLevelMaleName.toStdString(),
                          kLevelFemaleName.toStdString(),
                          10,
                          1,
                          vellgard::PowerByName::Named("Spell"),
                          0,
                          kLevelSpell.toStdString(),
                          1,
                          kLevelDefaultName.toStdString(),
                          vellgard::kMale};
        return AsBytes(HeroCodec::Encode(hero, "LONG"));
    }
    case kKindIndexOf<SpellRecord>: {
        SpellRecord spell = SampleSpell();
        spell.name = kSpellName.toStdString();
        // Slot 0's army name is the text the Summon1 box must show.
        spell.powerSlots[0] = {22, 0, 0, kSummonedArmy.toStdString()};
        return AsBytes(SpellCodec::Encode(spell));
    }
    case kKindIndexOf<ItemRecord>: {
        ItemRecord item = SampleItem();
        item.name = kItemName.toStdString();
        return AsBytes(ItemCodec::Encode(item, "LONG"));
    }
    case kKindIndexOf<SiteRecord>: {
        SiteRecord site = SampleSite();
        site.name = kSiteName.toStdString();
        return AsBytes(SiteCodec::Encode(site, "LONG"));
    }
    }
    return {};
}

QString ShownFrom(const QLineEdit *edit)
{
    // Text and cursor position in one string let one QCOMPARE report both, e.g. "Wyvern Warlords
    // at 0" for the army's name box.
    return QStringLiteral("%1 at %2").arg(edit->text()).arg(edit->cursorPosition());
}

} // namespace

// A text box shows what a record holds whole, even where the file holds more
// than the box takes from the keyboard, and from its start, as the
// platform's own edits do after their text is set.
class StoredTextsTest : public QObject {
    Q_OBJECT
private slots:
    void shownWholeFromTheStart_data();
    void shownWholeFromTheStart();
    void levelChangeShowsTheStart();
};

void StoredTextsTest::shownWholeFromTheStart_data()
{
    QTest::addColumn<std::size_t>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("army") << kKindIndexOf<ArmyRecord> << QStringList{"NameEdit"} << QStringList{kArmyName};
    QTest::newRow("hero") << kKindIndexOf<HeroRecord> << QStringList{"MaleName",           "FemaleName",
                                                                     "LevelNamesMaleEdit", "LevelNamesFemaleEdit",
                                                                     "PowerDescription",   "DefaultNameEdit"}
                          << QStringList{kHeroMaleName,    kHeroFemaleName, kLevelMaleName,
                                         kLevelFemaleName, kLevelSpell,     kLevelDefaultName};
    QTest::newRow("spell") << kKindIndexOf<SpellRecord> << QStringList{"SpellName", "Summon1"}
                           << QStringList{kSpellName, kSummonedArmy};
    QTest::newRow("item") << kKindIndexOf<ItemRecord> << QStringList{"ItemName"} << QStringList{kItemName};
    QTest::newRow("site") << kKindIndexOf<SiteRecord> << QStringList{"SiteName"} << QStringList{kSiteName};
}

void StoredTextsTest::shownWholeFromTheStart()
{
    QFETCH(std::size_t, kind);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    EditorFixture editor;
    const QString path = editor.pathOf(QStringLiteral("LONG.") + ExtensionOfKind(kind));
    WriteBytes(path, LongTextsOf(kind));
    editor.showPage(kind);
    // The answer is set before Open1 is triggered, so the open reads the file just written.
    editor.dialogs.fileAnswers = {path};
    editor.trigger("Open1");
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        auto *box = editor.find<QLineEdit>(qPrintable(boxes[i]));
        QCOMPARE(ShownFrom(box), texts[i] + QStringLiteral(" at 0"));
        // Moving each cursor to the end, without selecting, means the checks after New show that
        // the cursor was reset; if it were left where Open put it, it would already be at 0.
        box->end(false);
    }
    editor.trigger("New1");
    for (const QString &name : boxes) {
        auto *box = editor.find<QLineEdit>(qPrintable(name));
        // New sets whatever texts it sets; only that each box shows its text from the start is
        // checked.
        QCOMPARE(ShownFrom(box), box->text() + QStringLiteral(" at 0"));
    }
}

void StoredTextsTest::levelChangeShowsTheStart()
{
    EditorFixture editor;
    WithLevelTableShown(editor, [](THeroForm &table) {
        auto *male = table.findChild<QLineEdit *>(QStringLiteral("LevelNamesMaleEdit"));
        // The cursor goes to the end first, so a position of 0 after the level change shows that
        // the change put it there.
        male->end(false);
        // Up on LevelUD moves to the next level, whose male name the table holds as Level2Male.
        QTest::keyClick(table.findChild<UpDown *>(QStringLiteral("LevelUD")), Qt::Key_Up);
        QCOMPARE(ShownFrom(male), QStringLiteral("Level2Male at 0"));
        for (const char *name : {"LevelNamesFemaleEdit", "PowerDescription", "DefaultNameEdit"})
            QCOMPARE(table.findChild<QLineEdit *>(QString::fromLatin1(name))->cursorPosition(), 0);
    });
}

QTEST_MAIN(StoredTextsTest)
#include "test_stored_texts.moc"
