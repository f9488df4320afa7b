/*
 * Drives the hero page's level table, a dialog that Button1 opens modally. The dialog's exec is
 * routed through the fixture's scripted dialogs so that a test's actions run while it is shown.
 */
#include "support/hero_windows.h"

#include "support/page_checks.h"

#include <QPushButton>

THeroForm *LevelTable(const EditorFixture &editor)
{
    return editor.find<THeroForm>("HeroForm");
}

void WithLevelTableShown(EditorFixture &editor, const std::function<void(THeroForm &)> &actions)
{
    editor.showPage(kKindIndexOf<HeroRecord>);
    // The script shows the dialog, runs the actions, closes it and reports Rejected. It is cleared
    // after the click, so later dialogs are not caught.
    editor.dialogs.onExec = [&](QDialog &dialog) {
        dialog.show();
        actions(static_cast<THeroForm &>(dialog));
        dialog.close();
        return int(QDialog::Rejected);
    };
    OnHeroPage<QPushButton>(editor, "Button1")->click();
    editor.dialogs.onExec = nullptr;
}

void PickEntry(QComboBox *box, const QString &text)
{
    // findText matches the whole text exactly, and an entry that is not found ends the run.
    const int index = box->findText(text);
    if (index < 0)
        qFatal("no entry %s", qPrintable(text));
    Pick(box, index);
}
