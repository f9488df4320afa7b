#pragma once

#include "hero/hero_form.h"
#include "support/editor_fixture.h"

#include <QComboBox>

#include <functional>

// The level table, created with the main window.
THeroForm *LevelTable(const EditorFixture &editor);

// A control of the Hero Editor page or of the level table, by name; the two
// share names such as Button1 with each other and with other pages.
template <typename Widget = QWidget>
Widget *OnHeroPage(const EditorFixture &editor, const char *name)
{
    auto *widget = editor.find("HeroSheet")->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no hero page control %s", name);
    return widget;
}

template <typename Widget = QWidget>
Widget *InLevelTable(const EditorFixture &editor, const char *name)
{
    auto *widget = LevelTable(editor)->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no level table control %s", name);
    return widget;
}

// Brings the Hero Editor page to the front and shows the level table from
// its "Advanced Properties" button; the actions run while it is shown, then
// the user closes it.
void WithLevelTableShown(EditorFixture &editor, const std::function<void(THeroForm &)> &actions);

// A pick as the user makes it: the keyboard moves the closed list onto the entry.
void PickEntry(QComboBox *box, const QString &text);
