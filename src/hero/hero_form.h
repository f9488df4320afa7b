#pragma once

#include "common/default_button_dialog.h"
#include "hero/hero_file.h"

#include <QTableWidget>

#include <memory>

namespace Ui {
class THeroForm;
}

// The level table's grid. Its headings take the fixed size the table gives
// them, so their texts are never measured: measuring loads the bold font
// headings are measured in, at start-up, for a dialog not yet shown.
class LevelGrid : public QTableWidget {
public:
    explicit LevelGrid(QWidget *parent = nullptr);
};

// The level table of the hero being edited: a grid that is the only store of
// its ten levels, and an edit panel below it, a working copy of one level
// that reaches the grid only through "Set". It lives from start-up to exit,
// shown or not. Only its close box closes it.
class THeroForm : public DefaultButtonDialog {
    Q_OBJECT

public:
    // An empty table until the hero page it serves is reset. lastSpellFile
    // is the remembered spell path the spell picker starts from and updates.
    explicit THeroForm(QString *lastSpellFile, QWidget *parent = nullptr);
    ~THeroForm() override;

    HeroLevels levels() const;
    // Replaces all ten rows; the panel keeps what it shows.
    void setLevels(const HeroLevels &levels);
    // The text of a cell of level row 1 to 10; column 0 labels the level.
    QString cellText(int column, int row) const;

    // Shows the row of the level chosen with the level spinner in the panel.
    void LoadLevelIntoPanel();
    // Shows the level at the index (0 for level 1) in the panel and puts the
    // focus on the control that shows its member, named as the hero's layout
    // names it; on the level spinner where the panel shows none.
    void focusLevelField(int index, QStringView member);
    void LevelUDClick();
    // Writes the whole panel into the row of its level, unchecked.
    void SetClick();
    // Only a "Spell" power has a description, picked with "...".
    void PowerComboBoxChange();
    void Button1Click();

private:
    void FormCreate();
    void setRanges();
    void connectHandlers();
    HeroLevel levelInRow(int row) const;
    void setRow(int row, const HeroLevel &level);
    void setCellText(int column, int row, const QString &text);
    void selectRow(int row);
    HeroLevel panelLevel() const;

    std::unique_ptr<Ui::THeroForm> ui;
    QString *lastSpellFile;
};
