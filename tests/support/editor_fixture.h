#pragma once

#include "app/main_window.h"
#include "common/record_page.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

// The tool bar's picture buttons: object name, the command each runs (and
// the name a screen reader gives it) and the picture it shows.
struct ToolBarButton {
    const char *objectName;
    const char *command;
    const char *picture;
};
inline constexpr std::array<ToolBarButton, 5> kToolBarButtons = {{
    {"SpeedButton1", "New", "new"},
    {"SpeedButton2", "Open", "open"},
    {"SpeedButton3", "Save As", "save"},
    {"SpeedButton6", "Exit", "exit"},
    {"SpeedButton5", "About", "about"},
}};

// A main window as the editor starts it, with scripted dialogs and its
// settings file in a folder of its own.
class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    // A window as after the next start of the editor.
    void restart();
    QString settingsPath() const { return folder.filePath(QStringLiteral("vellgard-editor.INI")); }
    QString pathOf(const QString &fileName) const { return folder.filePath(fileName); }
    void useSettingsPath(const QString &path);

    template <typename Widget = QWidget>
    Widget *find(const char *objectName) const
    {
        auto *widget = window->findChild<Widget *>(QString::fromLatin1(objectName));
        if (!widget)
            qFatal("no widget %s", objectName);
        return widget;
    }
    // The page of a kind, such as ItemPage or RecordPage<ItemRecord>: the
    // tab at the kind's place in the table of kinds.
    template <typename Page>
    Page *page() const
    {
        constexpr std::size_t kind = kKindIndexOf<typename Page::Record>;
        auto *page = dynamic_cast<Page *>(find<QTabWidget>("PageControl1")->widget(static_cast<int>(kind)));
        if (!page)
            qFatal("the tab at %zu is no page of its kind", kind);
        return page;
    }
    void trigger(const char *actionName) const;
    void showPage(std::size_t kind) const;

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;

private:
    QString settings;
};

// A drag as a file manager makes it, over the target or else the page in
// front; true when the window took the drop.
bool DragOnto(EditorFixture &editor, const QMimeData &data, QWidget *target = nullptr);
// The files as a file manager offers them: as URLs and as text.
QMimeData *FilesData(const QStringList &paths);

// "ARM", ..., the extension of the kind at the index of the table of kinds.
QString ExtensionOfKind(std::size_t kind);
QByteArray FileBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);
