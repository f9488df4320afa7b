/*
 * Runs the editor's main window for tests, with its settings file in the fixture's temporary
 * folder. restart rebuilds the window as a new start would. The helpers trigger actions, switch
 * tabs, simulate file-manager drops and read or write whole files, and a missing widget ends the
 * run through qFatal.
 */
#include "support/editor_fixture.h"

#include "app/editor_look.h"

#include <QDropEvent>

EditorFixture::EditorFixture()
{
    // The static initializer runs SetUpEditorApplication once per process, however many fixtures
    // are made.
    static const bool setUp = (SetUpEditorApplication(), true);
    Q_UNUSED(setUp);
    // The path is set first because restart passes it to the new window.
    settings = settingsPath();
    restart();
}

EditorFixture::~EditorFixture() = default;

void EditorFixture::restart()
{
    // The old window is destroyed before the new one is built, so the two never exist at once.
    window.reset();
    window = std::make_unique<TForm1>(SettingsLocation{settings, settings});
    window->show();
}

void EditorFixture::useSettingsPath(const QString &path)
{
    settings = path;
    restart();
}

void EditorFixture::trigger(const char *actionName) const
{
    find<QAction>(actionName)->trigger();
}

void EditorFixture::showPage(std::size_t kind) const
{
    find<QTabWidget>("PageControl1")->setCurrentIndex(static_cast<int>(kind));
}

bool DragOnto(EditorFixture &editor, const QMimeData &data, QWidget *target)
{
    if (!target)
        target = editor.find<QTabWidget>("PageControl1")->currentWidget();
    // As with a real drag, the drop is sent only after the enter event is accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QMimeData *FilesData(const QStringList &paths)
{
    // The caller owns the returned object.
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

QString ExtensionOfKind(std::size_t kind)
{
    QStringList extensions;
    // Extensions are listed in ForEachRecordFormat's order, which is the order of kind indexes;
    // kind 0 gives the first format's extension.
    ForEachRecordFormat([&extensions](const auto &format) { extensions << format.fileType->extension; });
    return extensions[static_cast<qsizetype>(kind)];
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open or a short write ends the run through qFatal.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
