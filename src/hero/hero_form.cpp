/*
 * Builds the level table dialog: a grid of ten level rows and an edit panel that works on one
 * level at a time. Rows are read and written through cellText and setCellText, which take rows 1
 * to 10 and a column 0 that is the row's heading, and each row is turned to and from a HeroLevel
 * with the hero file's cell functions. LoadLevelIntoPanel copies the spinner's row into the panel
 * and highlights it; SetClick copies the panel back into that row. The power box decides whether
 * the description takes a spell picked from a spell file or shows "None".
 */
#include "hero/hero_form.h"

#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/record_dialogs.h"
#include "common/stored_text.h"
#include "records/powers.h"
#include "spell/spell_file.h"
#include "ui_hero_form.h"

#include <algorithm>
#include <array>

using namespace vellgard;

namespace {

// The dialog's client size; setFixedSize keeps the user from resizing it.
constexpr QSize kClientSize(546, 401);
// Height of the heading row, and the height every heading section reports.
constexpr int kRowHeight = 20;
// Column 0, the level labels, is the grid's fixed side; row 0 its headings.
constexpr std::array<int, 11> kColumnWidths = {20, 120, 120, 50, 50, 100, 50, 100, 50, 100, 50};

// The row heading text, e.g. level 3 gives "3.".
QString LevelLabel(int level)
{
    return QString::number(level) + QLatin1Char('.');
}

// The select-by-text rule: a text no entry equals keeps the selection.
void SelectEntryByText(QComboBox *box, ChoiceList items, std::string_view text)
{
    // Starts from the box's current index, which SelectByText changes or leaves as it is, and
    // writes the result back.
    int selection = box->currentIndex();
    SelectByText(items, text, selection);
    box->setCurrentIndex(selection);
}

// Headings as big as the cells of the grid's fixed side, whatever their text.
class FixedSizeHeadings : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    // Every section reports the label column's width and the row height whatever its index;
    // FormCreate then sets the real column widths with resizeSection.
    QSize sectionSizeFromContents(int) const override { return {kColumnWidths[0], kRowHeight}; }
};

} // namespace

LevelGrid::LevelGrid(QWidget *parent) : QTableWidget(parent)
{
    // Both heading views are replaced and parented to this grid, which takes them over from the
    // default ones.
    setHorizontalHeader(new FixedSizeHeadings(Qt::Horizontal, this));
    setVerticalHeader(new FixedSizeHeadings(Qt::Vertical, this));
}

THeroForm::THeroForm(QString *lastSpellFile, QWidget *parent)
    : DefaultButtonDialog(parent), ui(std::make_unique<Ui::THeroForm>()), lastSpellFile(lastSpellFile)
{
    ui->setupUi(this);
    // Only a title bar and a close box are shown; with no other hints there are no minimize or
    // maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    FillChoiceBox(ui->PowerComboBox, PowerChoiceList);
    FillChoiceBox(ui->GenderComboBox, GenderList);
    // Each spinner is paired with the edit that shows its number.
    BindNumberEdits({
        {ui->LevelUD, ui->LevelEdit},
        {ui->LevelXPUD, ui->LevelXPEdit},
        {ui->LevelAPUD, ui->LevelAPEdit},
        {ui->PowerValueUD, ui->PowerValueEdit},
        {ui->PowerCostUD, ui->PowerCostEdit},
    });
    setRanges();
    connectHandlers();
    FormCreate();
}

THeroForm::~THeroForm() = default;

// The grid's fixed sizes; its rows are filled when the hero page is reset.
void THeroForm::FormCreate()
{
    QHeaderView *headings = ui->HeroGrid->horizontalHeader();
    QHeaderView *labels = ui->HeroGrid->verticalHeader();
    // Both heading views get fixed sizes and no click behaviour, so the user can neither resize
    // them nor select a whole row or column by clicking a heading.
    for (QHeaderView *fixedSide : {headings, labels}) {
        fixedSide->setSectionResizeMode(QHeaderView::Fixed);
        fixedSide->setSectionsClickable(false);
    }
    headings->setFixedHeight(kRowHeight);
    labels->setFixedWidth(kColumnWidths[0]);
    // Grid section column - 1 gets kColumnWidths[column]; entry 0 is the label column, already set
    // by setFixedWidth, e.g. the male name column is section 0 at 120.
    for (int column = 1; column < static_cast<int>(kColumnWidths.size()); ++column)
        headings->resizeSection(column - 1, kColumnWidths[static_cast<std::size_t>(column)]);
}

void THeroForm::setRanges()
{
    ui->LevelUD->setRange(HeroLevelRange::level);
    ui->LevelXPUD->setRange(HeroLevelRange::xp);
    ui->LevelAPUD->setRange(HeroLevelRange::ap);
    ui->PowerValueUD->setRange(HeroLevelRange::powerValue);
    ui->PowerCostUD->setRange(HeroLevelRange::powerCost);
}

void THeroForm::connectHandlers()
{
    connect(ui->LevelUD, &UpDown::clicked, this, &THeroForm::LevelUDClick);
    connect(ui->Set, &QPushButton::clicked, this, &THeroForm::SetClick);
    connect(ui->PowerComboBox, &QComboBox::activated, this, &THeroForm::PowerComboBoxChange);
    connect(ui->Button1, &QPushButton::clicked, this, &THeroForm::Button1Click);
}

QString THeroForm::cellText(int column, int row) const
{
    // The grid is 0-based, so row 1 is grid row 0 and column 1 is grid column 0. A cell never set
    // gives an empty text.
    const QTableWidgetItem *cell =
        column == 0 ? ui->HeroGrid->verticalHeaderItem(row - 1) : ui->HeroGrid->item(row - 1, column - 1);
    return cell ? cell->text() : QString();
}

void THeroForm::setCellText(int column, int row, const QString &text)
{
    // For column 0 the row's heading item must already exist; a data cell is created on its first
    // write and reused after that.
    if (column == 0)
        ui->HeroGrid->verticalHeaderItem(row - 1)->setText(text);
    else if (QTableWidgetItem *cell = ui->HeroGrid->item(row - 1, column - 1))
        cell->setText(text);
    else
        ui->HeroGrid->setItem(row - 1, column - 1, new QTableWidgetItem(text));
}

HeroLevel THeroForm::levelInRow(int row) const
{
    HeroLevelCells cells;
    // Cell i + 1 goes to cells[i], columns 1 to 10 in order, each turned into stored bytes with
    // ToAnsi.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = ToAnsi(cellText(static_cast<int>(i) + 1, row));
    return LevelOfCells(cells);
}

void THeroForm::setRow(int row, const HeroLevel &level)
{
    // The row's heading is rewritten with its number on every write.
    setCellText(0, row, LevelLabel(row));
    const HeroLevelCells cells = CellsOfLevel(level);
    for (std::size_t i = 0; i < cells.size(); ++i)
        setCellText(static_cast<int>(i) + 1, row, FromAnsi(cells[i]));
}

HeroLevels THeroForm::levels() const
{
    HeroLevels levels;
    // levels[i] comes from row i + 1, so levels[0] is level 1.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = levelInRow(static_cast<int>(i) + 1);
    return levels;
}

void THeroForm::setLevels(const HeroLevels &levels)
{
    for (std::size_t i = 0; i < levels.size(); ++i)
        setRow(static_cast<int>(i) + 1, levels[i]);
}

void THeroForm::selectRow(int row)
{
    // Any earlier selection is cleared first, so only the chosen row is highlighted.
    ui->HeroGrid->clearSelection();
    ui->HeroGrid->setRangeSelected(QTableWidgetSelectionRange(row - 1, 0, row - 1, ui->HeroGrid->columnCount() - 1),
                                   true);
}

void THeroForm::LoadLevelIntoPanel()
{
    // The level is read back from the grid row the spinner names, not from what the panel showed
    // before, so unset panel edits are dropped.
    const int row = ui->LevelUD->position();
    const HeroLevel level = levelInRow(row);
    ShowStoredText(ui->LevelNamesMaleEdit, FromAnsi(level.maleLevelName));
    ShowStoredText(ui->LevelNamesFemaleEdit, FromAnsi(level.femaleLevelName));
    ui->LevelXPUD->setPosition(level.xp);
    ui->LevelAPUD->setPosition(level.ap);
    // The power and gender boxes select by the row's text; a text no entry equals leaves the box's
    // previous pick.
    SelectEntryByText(ui->PowerComboBox, PowerChoiceList, level.power.name());
    ui->PowerValueUD->setPosition(level.powerValue);
    ShowStoredText(ui->PowerDescription, FromAnsi(level.powerText));
    ui->PowerCostUD->setPosition(level.powerCost);
    ShowStoredText(ui->DefaultNameEdit, FromAnsi(level.defaultName));
    SelectEntryByText(ui->GenderComboBox, GenderList, GenderTextOf(level.gender));
    selectRow(row);
    // Called last so the "..." button and description follow the power just selected; a power
    // other than "Spell" replaces the row's description with "None" in the panel only, until Set
    // writes it.
    PowerComboBoxChange();
}

void THeroForm::focusLevelField(int index, QStringView member)
{
    // index counts from 0, the spinner from 1.
    ui->LevelUD->setPosition(index + 1);
    LoadLevelIntoPanel();
    // Member names as the hero layout names them under levels[i], each with the panel control that
    // shows it.
    const std::array<std::pair<QLatin1StringView, QWidget *>, 10> controls = {{
        {QLatin1StringView("maleLevelName"), ui->LevelNamesMaleEdit},
        {QLatin1StringView("femaleLevelName"), ui->LevelNamesFemaleEdit},
        {QLatin1StringView("xp"), ui->LevelXPEdit},
        {QLatin1StringView("ap"), ui->LevelAPEdit},
        {QLatin1StringView("power"), ui->PowerComboBox},
        {QLatin1StringView("powerValue"), ui->PowerValueEdit},
        {QLatin1StringView("powerText"), ui->PowerDescription},
        {QLatin1StringView("powerCost"), ui->PowerCostEdit},
        {QLatin1StringView("defaultName"), ui->DefaultNameEdit},
        {QLatin1StringView("gender"), ui->GenderComboBox},
    }};
    const auto shown = std::find_if(controls.begin(), controls.end(),
                                    [member](const auto &control) { return control.first == member; });
    (shown == controls.end() ? ui->LevelEdit : shown->second)->setFocus(Qt::OtherFocusReason);
}

void THeroForm::LevelUDClick()
{
    // Every spinner click reloads the panel from the newly chosen row.
    LoadLevelIntoPanel();
}

HeroLevel THeroForm::panelLevel() const
{
    // Members in HeroLevel order; texts go through ToAnsi, and the boxes' shown texts are turned
    // into a power and a gender as LevelOfCells turns cells.
    return {ToAnsi(ui->LevelNamesMaleEdit->text()),
            ToAnsi(ui->LevelNamesFemaleEdit->text()),
            ui->LevelXPUD->position(),
            ui->LevelAPUD->position(),
            PowerByName::Named(ToAnsi(ui->PowerComboBox->currentText())),
            ui->PowerValueUD->position(),
            ToAnsi(ui->PowerDescription->text()),
            ui->PowerCostUD->position(),
            ToAnsi(ui->DefaultNameEdit->text()),
            GenderByteOf(ToAnsi(ui->GenderComboBox->currentText()))};
}

void THeroForm::SetClick()
{
    // Replaces all ten cells of the spinner's current row with the panel's values; nothing is
    // checked beyond what the spinners hold.
    setRow(ui->LevelUD->position(), panelLevel());
}

void THeroForm::PowerComboBoxChange()
{
    // The test is on the shown text "Spell", not on the power's code.
    const bool castsASpell = ui->PowerComboBox->currentText() == QLatin1String("Spell");
    ui->Button1->setEnabled(castsASpell);
    if (!castsASpell)
        ShowStoredText(ui->PowerDescription, QStringLiteral("None"));
}

void THeroForm::Button1Click()
{
    // A cancelled pick leaves the description as it was.
    if (const auto spell = PickRecordName(this, tr("Open"), kSpellFileType, *lastSpellFile))
        ShowStoredText(ui->PowerDescription, FromAnsi(*spell));
}
