/*
 * Shows the records of a folder in a table, through a filter, and three lists for the record in
 * front: its findings, what it links to and what links to it. openFolder resets the window and
 * starts a ModScan, whose batches of rows go into the RecordTable and bring the lists and status
 * line up to date; folderRead ends the reading. frontPath is what the parts share: a current row,
 * or followRecord for the editor, sets it, showFront builds the lists from it, and selectFront
 * makes its row current once that row exists. Activating a record, link or finding sends its path,
 * or field, on through signals.
 */
#include "browser/mod_browser.h"

#include "browser/folder_scan.h"
#include "browser/folder_snapshot.h"
#include "browser/kind_pictures.h"
#include "browser/record_filter.h"
#include "browser/record_table.h"
#include "common/modal_dialogs.h"
#include "common/native_path.h"
#include "ui_mod_browser.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QShortcut>
#include <QStyle>

#include <array>
#include <optional>
#include <vector>

namespace {

// What activating an entry goes to: the field of a finding, the path of a
// linked record; none for a record that is missing.
constexpr int kTargetRole = Qt::UserRole;

// One entry of a list under the record in front.
struct ListEntry {
    QString text;
    QIcon icon;
    std::optional<QString> target;
};

// The list keeps its entries, and the user's place among them, while they
// stay the same as rows around them change.
void ShowEntries(QListWidget *list, const std::vector<ListEntry> &entries)
{
    // Entries are compared by their texts alone: the same count and the same texts in the same
    // order leave the list, its selection and its scroll as they are.
    bool same = list->count() == static_cast<int>(entries.size());
    for (int row = 0; same && row < list->count(); ++row)
        same = list->item(row)->text() == entries[static_cast<std::size_t>(row)].text;
    if (same)
        return;
    list->clear();
    for (const ListEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.icon, entry.text, list);
        if (entry.target)
            item->setData(kTargetRole, *entry.target);
    }
}

// A finding as the toolkit's check prints it, without the path before it.
QString CheckLine(const Finding &finding)
{
    const QString severity = SeverityText(finding.severity);
    const QString field = finding.field.isEmpty() ? QString() : finding.field + QStringLiteral(": ");
    // Offset 12, field "Name", message "too long" gives "12: " followed by SeverityText's word,
    // then ": Name: too long"; with no field the "Name: " part is left out.
    return QStringLiteral("%1: %2: %3%4").arg(finding.offset).arg(severity, field, finding.message);
}

QIcon KindIconOfPath(const QString &path)
{
    const auto kind = KindIndexOfPath(path);
    // A path of no known kind gets an empty icon.
    return kind ? KindIcon(*kind) : QIcon();
}

QString MissingMark(bool missing)
{
    return missing ? QStringLiteral(" (missing)") : QString();
}

} // namespace

ModBrowser::ModBrowser(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ModBrowser>()), table(new RecordTable(this)),
      filter(new RecordFilter(this)), scan(new ModScan(this))
{
    ui->setupUi(this);
    ui->Parts->setStretchFactor(0, 3);
    ui->Parts->setStretchFactor(1, 2);
    filter->setSourceModel(table);
    setUpTable();
    setUpFilters();
    setUpKeys();
    connectParts();
    ui->ScanProgress->hide();
    showFront();
    showStatus();
}

ModBrowser::~ModBrowser() = default;

void ModBrowser::setUpTable()
{
    QTableView *view = ui->RecordList;
    view->setModel(filter);
    view->setIconSize(QSize(16, 16));
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font's height plus 6 pixels, whatever it holds.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    QHeaderView *headings = view->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Interactive);
    headings->setSectionResizeMode(RecordTable::FileColumn, QHeaderView::Stretch);
    // Each heading, in the window's language, fits its column; the kind and
    // name columns leave room for their texts too.
    const std::array<int, RecordTable::ColumnCount> roomForTexts = {0, 100, 220, 0, 0};
    // Each column from KindColumn on gets the larger of its heading's size hint and its entry in
    // roomForTexts; the file column then takes what width is left.
    for (int column = RecordTable::KindColumn; column < RecordTable::ColumnCount; ++column)
        headings->resizeSection(
            column, std::max(headings->sectionSizeHint(column), roomForTexts[static_cast<std::size_t>(column)]));
    view->sortByColumn(RecordTable::FileColumn, Qt::AscendingOrder);
}

void ModBrowser::setUpFilters()
{
    // "All kinds" carries no data, so picking it gives an invalid QVariant and no kind filter;
    // every other item carries its kind's index.
    ui->KindFilter->addItem(tr("All kinds"));
    for (std::size_t kind = 0; kind < kRecordKindCount; ++kind)
        ui->KindFilter->addItem(KindIcon(kind), KindCaption(kind), static_cast<int>(kind));
    connect(ui->FilterText, &QLineEdit::textChanged, this, [this](const QString &text) {
        filter->setText(text);
        showStatus();
    });
    connect(ui->KindFilter, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant kind = ui->KindFilter->currentData();
        filter->setKind(kind.isValid() ? std::optional(static_cast<std::size_t>(kind.toInt())) : std::nullopt);
        showStatus();
    });
}

// The parts' labels give Alt+1 to Alt+4; F6 and Shift+F6 go round them
// and the filter, as in many programs of several parts.
void ModBrowser::setUpKeys()
{
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] { focusPart(+1); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { focusPart(-1); });
}

void ModBrowser::focusPart(int step)
{
    const std::array<QWidget *, 5> parts = {ui->RecordList, ui->FindingList, ui->UsesList, ui->UsedByList,
                                            ui->FilterText};
    const auto focused = std::find(parts.begin(), parts.end(), focusWidget());
    // With focus outside the parts, F6 goes to the record list (-1 + 1 = 0) and Shift+F6 to the
    // filter ((0 - 1 + 5) % 5 = 4); from the filter, F6 wraps round to the record list.
    const int at = focused == parts.end() ? (step > 0 ? -1 : 0) : static_cast<int>(focused - parts.begin());
    const int count = static_cast<int>(parts.size());
    parts[static_cast<std::size_t>((at + step + count) % count)]->setFocus(Qt::ShortcutFocusReason);
}

void ModBrowser::connectParts()
{
    connect(scan, &ModScan::rowsChanged, this, &ModBrowser::takeChanges);
    connect(scan, &ModScan::folderRead, this, &ModBrowser::takeFolderRead);
    connect(ui->ChooseFolder, &QPushButton::clicked, this, [this] {
        if (const auto chosen = ChooseModFolder(this, shownFolder))
            openFolder(*chosen);
    });
    connect(ui->RecordList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ModBrowser::takeCurrentRow);
    connect(ui->RecordList, &QTableView::activated, this, &ModBrowser::activateRecord);
    // Rows arriving in batches may bring the row of the record in front, which followRecord may
    // have named before the scan reached it.
    connect(filter, &QAbstractItemModel::rowsInserted, this, &ModBrowser::selectFront);
    connect(ui->FindingList, &QListWidget::itemActivated, this, [this](const QListWidgetItem *item) {
        // A finding's target is its field, which may be an empty string.
        emit fieldActivated(frontPath, item->data(kTargetRole).toString());
    });
    for (QListWidget *links : {ui->UsesList, ui->UsedByList}) {
        connect(links, &QListWidget::itemActivated, this, [this](const QListWidgetItem *item) {
            // Links to missing records were given no target, so activating them does nothing.
            if (const QVariant target = item->data(kTargetRole); target.isValid())
                emit recordActivated(target.toString());
        });
    }
}

void ModBrowser::openFolder(const QString &folder)
{
    // The path is made absolute and clean, so the prefix tests in pathInFolder compare like with
    // like.
    shownFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    frontPath.clear();
    reading = true;
    unwatchedFolders = 0;
    // The table is emptied before the scan starts, and start stops the reading of any earlier
    // folder.
    table->clear(shownFolder);
    setWindowTitle(tr("Mod Browser - %1").arg(shownFolder));
    ui->FolderPath->setText(shownFolder);
    ui->ScanProgress->show();
    scan->start(shownFolder);
    showFront();
    showStatus();
}

// A path of the editor's lies in the folder as it is named, or once every
// link in it is resolved (the folder opened through a link, say).
QString ModBrowser::pathInFolder(const QString &path) const
{
    // With no folder open, no path lies in it.
    if (shownFolder.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The quick test on the text comes first; links are resolved only when it fails.
    if (PathInside(shownFolder, clean))
        return clean;
    const std::optional<QString> inside =
        PathInside(PathFromNative(RealPath(NativePath(shownFolder))), PathFromNative(RealPath(NativePath(clean))));
    return inside ? ChildPath(shownFolder, *inside) : QString();
}

void ModBrowser::followRecord(const QString &path)
{
    const QString inside = pathInFolder(path);
    if (inside.isEmpty())
        return;
    // frontPath is set even when no row has that path yet; selectFront finds the row when it
    // arrives.
    frontPath = inside;
    selectFront();
    showFront();
}

void ModBrowser::recordWritten(const QString &path)
{
    if (const QString inside = pathInFolder(path); !inside.isEmpty())
        scan->lookAt(inside);
}

void ModBrowser::takeChanges(const RowChanges &changes)
{
    // The changed rows may hold the record in front or its links, or may have dropped it, so the
    // lists are built again.
    table->apply(changes);
    showFront();
    showStatus();
}

void ModBrowser::takeFolderRead(int unwatched)
{
    reading = false;
    unwatchedFolders = unwatched;
    ui->ScanProgress->hide();
    showStatus();
}

void ModBrowser::takeCurrentRow()
{
    const QModelIndex current = filter->mapToSource(ui->RecordList->currentIndex());
    // A row made current for the record already in front is shown by
    // whoever put it there.
    if (!current.isValid() || table->at(current.row()).record.path == frontPath)
        return;
    frontPath = table->at(current.row()).record.path;
    showFront();
}

// The row of the record in front is made current when it comes, unless it
// is already, or the filters hide it.
void ModBrowser::selectFront()
{
    const QModelIndex current = filter->mapToSource(ui->RecordList->currentIndex());
    // Nothing to do with no record in front, or when its row is already current.
    if (frontPath.isEmpty() || (current.isValid() && table->at(current.row()).record.path == frontPath))
        return;
    const QModelIndex front = filter->mapFromSource(table->indexOf(frontPath));
    // An invalid index means the row is not there yet or the filters hide it.
    if (!front.isValid())
        return;
    ui->RecordList->selectionModel()->setCurrentIndex(front,
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->RecordList->scrollTo(front);
}

void ModBrowser::activateRecord(const QModelIndex &index)
{
    const RecordRow &row = table->at(filter->mapToSource(index).row());
    // A row with no kind sends nothing.
    if (row.record.kind)
        emit recordActivated(row.record.path);
}

// The record in front: its findings, what it links to and what links to
// it, from every row's links.
void ModBrowser::showFront()
{
    // front is null when no row has frontPath, as when the record is gone or no record has been
    // chosen.
    const RecordRow *front = table->find(frontPath);
    ui->FrontRecord->setText(front ? tr("Record in front: %1").arg(front->shownPath) : tr("No record in front"));
    std::vector<ListEntry> findings;
    std::vector<ListEntry> uses;
    std::vector<ListEntry> usedBy;
    if (front) {
        const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
        const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        for (const Finding &finding : front->record.findings)
            findings.push_back(
                {CheckLine(finding), finding.severity == Severity::Error ? errorIcon : warningIcon, finding.field});
        for (const RecordLink &link : front->record.links) {
            // A missing link gets the warning icon and no target, so it cannot be activated.
            uses.push_back(
                {QStringLiteral("%1 -> %2%3").arg(link.field, table->shownPath(link.target), MissingMark(link.missing)),
                 link.missing ? warningIcon : KindIconOfPath(link.target),
                 link.missing ? std::nullopt : std::optional(link.target)});
        }
        // Links in are found by going through every link of every row, each time the front is
        // shown, so this grows with the folder.
        for (const RecordRow &row : table->allRows()) {
            for (const RecordLink &link : row.record.links) {
                if (link.target == frontPath)
                    usedBy.push_back({QStringLiteral("<- %1 %2").arg(row.shownPath, link.field),
                                      KindIconOfPath(row.record.path), row.record.path});
            }
        }
    }
    ShowEntries(ui->FindingList, findings);
    ShowEntries(ui->UsesList, uses);
    ShowEntries(ui->UsedByList, usedBy);
}

void ModBrowser::showStatus()
{
    const QLocale locale;
    const int records = table->rowCount();
    const int shown = filter->rowCount();
    // The shown count appears only while the filters hide some rows.
    QString status = shown == records
                         ? tr("Records: %1, errors: %2, warnings: %3")
                               .arg(locale.toString(records), locale.toString(table->errorCount()),
                                    locale.toString(table->warningCount()))
                         : tr("Records: %1 (%2 shown), errors: %3, warnings: %4")
                               .arg(locale.toString(records), locale.toString(shown),
                                    locale.toString(table->errorCount()), locale.toString(table->warningCount()));
    // While reading, the reading note comes before the counts; the note about folders the system
    // does not watch appears only after the reading ends.
    if (reading)
        status = tr("Reading the folder... %1").arg(status);
    else if (unwatchedFolders > 0)
        status += QLatin1Char(' ') + tr("The system watches no more folders: %1 of them are looked at every second.")
                                         .arg(locale.toString(unwatchedFolders));
    ui->Status->setText(status);
}

void ModBrowser::closeEvent(QCloseEvent *event)
{
    // closed is sent before the base class handles the close.
    emit closed();
    QWidget::closeEvent(event);
}

std::optional<QString> ChooseModFolder(QWidget *parent, const QString &startFolder)
{
    const QString chosen =
        Dialogs().folderName(parent, QCoreApplication::translate("ModBrowser", "Open Folder"), startFolder);
    // An empty name means the dialog was left without a folder being chosen.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
