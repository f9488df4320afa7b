/*
 * Drives the editor's main window with thousands of random clicks, wheel notches, pastes, key
 * presses, page switches and menu commands, then checks that it still works. Monkey holds a seeded
 * QRandomGenerator, so a run repeats from its seed. Each step it picks a visible, enabled control
 * and answers file dialogs from a folder of whole, cut-short and garbage record files. Modal
 * dialogs pass through the fixture's onExec hook, which acts inside them down to a fixed nesting
 * depth and then accepts. After the storm every record page must still save New's bytes and give
 * back an opened record unchanged, and no new messages or error reports may appear.
 */
#include "common/limited_memo.h"
#include "support/away_from_new.h"
#include "support/byte_buffers.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

constexpr int kActions = 5000;

// Record files of every kind to pick in file dialogs: whole, cut short and
// garbage, under names in any case.
QStringList MakeRecordFolder(const QString &folder, QRandomGenerator &random)
{
    QStringList files;
    // This counts formats in visiting order, so each second one gets a lower-case extension.
    int kind = 0;
    ForEachRecordFormat([&](const auto &format) {
        // Every other kind's extension in lower case.
        const QString extension = kind++ % 2 ? format.fileType->extension.toLower() : format.fileType->extension;
        const int size = static_cast<int>(format.size);
        // For a 100-byte format this writes files of 100, 50, 3, 0 and 109 bytes, each filled with
        // random bytes.
        for (const int length : {size, size / 2, 3, 0, size + 9}) {
            QByteArray bytes(length, '\0');
            for (char &byte : bytes)
                byte = static_cast<char>(random.bounded(256));
            const QString path = QStringLiteral("%1/R%2.%3").arg(folder).arg(length).arg(extension);
            WriteBytes(path, bytes);
            files.append(path);
        }
    });
    // These add a path that was never written, a name with no extension and a random number, and
    // one more SPL path that was never written.
    files.append(folder + QStringLiteral("/MISSING.ARM"));
    files.append(folder + QStringLiteral("/NEW%1").arg(random.bounded(100)));
    files.append(folder + QStringLiteral("/TOOLONGNAME.SPL"));
    return files;
}

// Drives the real windows with random input, the way a cat on a keyboard would.
class Monkey {
public:
    Monkey(EditorFixture &editor, quint32 seed) : editor(editor), random(seed)
    {
        files = MakeRecordFolder(editor.folder.path(), random);
        // Quitting would end the run, from the menu as from the tool bar or
        // Ctrl+X; it is tested on its own.
        editor.find<QAction>("Exit1")->setEnabled(false);
        // The hook runs for each modal window and always accepts. Because act raises depth, a
        // dialog opened from the main window still gets actions, but a dialog opened from inside
        // that one meets depth 2 and is closed at once, which ends the recursion.
        editor.dialogs.onExec = [this](QDialog &dialog) {
            // A few actions inside every modal window, then the user closes it.
            for (int i = random.bounded(8); i > 0 && depth < 2; --i)
                act(&dialog);
            return QDialog::Accepted;
        };
    }

    void act(QWidget *window)
    {
        ++depth;
        // The answers are refreshed before each action, so any file dialog it opens gets a random
        // path or, one time in six, an empty answer.
        editor.dialogs.fileAnswers = {pickFile(), pickFile()};
        QWidget *target = randomControl(window);
        if (target)
            actOn(target);
        // Events queued by the action run before the next one, so deferred work is exercised
        // during the storm as well.
        QApplication::processEvents();
        --depth;
    }

private:
    QString pickFile() { return random.bounded(6) == 0 ? QString() : files[random.bounded(files.size())]; }

    // findChildren reaches nested widgets. Hidden or disabled ones are left out, so controls on
    // pages behind the front one are not hit.
    QWidget *randomControl(QWidget *window)
    {
        QList<QWidget *> controls;
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (widget->isVisible() && widget->isEnabled())
                controls.append(widget);
        return controls.isEmpty() ? nullptr : controls[random.bounded(controls.size())];
    }

    void actOn(QWidget *target)
    {
        // bounded needs a bound above zero, so a zero-sized widget still gets the point (0, 0).
        const QPoint at(random.bounded(std::max(target->width(), 1)), random.bounded(std::max(target->height(), 1)));
        // Values 0 to 6: cases 0 to 4 each take one value, and 5 and 6 both fall to the default,
        // so a key press is twice as likely as any other action.
        switch (random.bounded(7)) {
        case 0: QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at); break;
        case 1: wheel(target, at); break;
        case 2: paste(target); break;
        case 3:
            editor.find<QTabWidget>("PageControl1")
                ->setCurrentIndex(random.bounded(static_cast<int>(kRecordKindCount)));
            break;
        case 4: {
            // Exit is left out; the constructor also disables it for the other ways of reaching
            // it.
            static const char *const commands[] = {"New1", "Open1", "SaveAs1", "About1"};
            editor.trigger(commands[random.bounded(4)]);
            break;
        }
        default: QTest::keyClick(target, randomKey(), randomModifiers());
        }
    }

    Qt::Key randomKey()
    {
        static const Qt::Key keys[] = {
            Qt::Key_Up,     Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_A,    Qt::Key_Z,   Qt::Key_1,      Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageDown,
            Qt::Key_N,      Qt::Key_O,    Qt::Key_S,   Qt::Key_V,      Qt::Key_F};
        return keys[random.bounded(static_cast<int>(std::size(keys)))];
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        // NoModifier is listed twice, so two presses in five carry no modifier.
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier};
        return modifiers[random.bounded(static_cast<int>(std::size(modifiers)))];
    }

    void wheel(QWidget *target, QPoint at)
    {
        // 120 is one wheel notch, either away from the user or towards them.
        const QPoint angle(0, random.bounded(2) ? 120 : -120);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(target, &event);
    }

    void paste(QWidget *target)
    {
        auto *data = new QMimeData;
        // One time in three the clipboard gets mime data with no text at all.
        if (random.bounded(3) != 0) {
            QString text;
            for (int i = random.bounded(300); i > 0; --i)
                text.append(QChar(static_cast<char16_t>(random.bounded(1, 0x3000))));
            data->setText(text);
        }
        // The clipboard takes ownership of the mime data.
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    EditorFixture &editor;
    QRandomGenerator random;
    QStringList files;
    // How many act calls are under way, nested through modal dialogs.
    int depth = 0;
};

// A record of each kind: the file name it is saved under, the bytes New
// gives there, and a record to open and save back.
void SaveAs(EditorFixture &editor, const QString &path)
{
    // The path answers the Save As dialog that the trigger opens.
    editor.dialogs.fileAnswers = {path};
    editor.trigger("SaveAs1");
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomInputNeverBreaksTheEditor();
};

// VELLGARD_MONKEY_SEED repeats a run.
void MonkeyTest::randomInputNeverBreaksTheEditor()
{
    bool given = false;
    // A value given in the environment fixes the seed; otherwise a fresh one is drawn and logged,
    // so a failing run can be repeated.
    const quint32 seed = qEnvironmentVariableIntValue("VELLGARD_MONKEY_SEED", &given);
    const quint32 used = given ? seed : QRandomGenerator::global()->generate();
    qInfo("monkey seed %u (repeat with VELLGARD_MONKEY_SEED=%u)", used, used);
    EditorFixture editor;
    Monkey monkey(editor, used);
    for (int action = 0; action < kActions; ++action)
        monkey.act(editor.window.get());
    QVERIFY2(editor.window->isVisible(), "the window closed during the storm");
    qInfo("%lld file dialogs, %lld messages, %lld error reports, %lld windows shown",
          static_cast<long long>(editor.dialogs.fileDialogs.size()),
          static_cast<long long>(editor.dialogs.messages.size()),
          static_cast<long long>(editor.dialogs.errorReports.size()),
          static_cast<long long>(editor.dialogs.shownWindows.size()));

    // Still sound: on every page New and Save As give the New bytes, and a
    // record opened now saves back unchanged.
    const QDir folder(editor.folder.path());
    for (const char *sub : {"new", "opened", "saved"})
        QVERIFY(folder.mkpath(QLatin1String(sub)));
    // This is the baseline for the soundness pass below, which must add no messages or error
    // reports.
    const qsizetype reports = editor.dialogs.messages.size() + editor.dialogs.errorReports.size();
    ForEachRecordFormat([&]<typename Format>(const Format &format) {
        const QString fileName = QStringLiteral("SOUND.") + format.fileType->extension;
        const auto in = [&](const char *sub) { return folder.filePath(QLatin1String(sub) + '/' + fileName); };
        // The kind is a compile-time index, so it can be compared with kKindIndexOf<SpellRecord>.
        constexpr std::size_t kind = kKindIndexOf<typename Format::Record>;
        editor.showPage(kind);
        QByteArray expected = AsBytes(format.encode({}, "SOUND"));
        if (kind == kKindIndexOf<SpellRecord>) {
            // New leaves a spell's description as it was.
            auto *description = editor.find<LimitedMemo>("SpellDescription");
            // Ctrl+A selects the memo's text so the typing replaces it, and the expected bytes are
            // patched to carry the kept text.
            QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(description, QStringLiteral("Kept"));
            expected.replace(16, 4, "Kept");
        }
        editor.trigger("New1");
        // New must reset the caption to the no-file title, whatever the storm left open.
        QCOMPARE(editor.window->windowTitle(), QStringLiteral("Vellgard Army/Hero Editor v.1.0"));
        SaveAs(editor, in("new"));
        QCOMPARE(FileBytes(in("new")), expected);

        // Every field differs from New, so saving back checks that nothing falls back to a
        // default.
        const QByteArray record = AsBytes(format.encode(RecordAwayFromNew(format), "SOUND"));
        WriteBytes(in("opened"), record);
        editor.dialogs.fileAnswers = {in("opened")};
        editor.trigger("Open1");
        SaveAs(editor, in("saved"));
        QCOMPARE(FileBytes(in("saved")), record);
    });
    QCOMPARE(FileBytes(folder.filePath(QStringLiteral("new/SOUND.TXT"))), QByteArray());
    QCOMPARE(editor.dialogs.messages.size() + editor.dialogs.errorReports.size(), reports);
}

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
