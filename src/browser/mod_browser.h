#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class ModScan;
class QListWidget;
class RecordFilter;
class RecordTable;
struct RecordRow;
struct RowChanges;

namespace Ui {
class ModBrowser;
}

// A window of its own beside the main window: every record under a folder
// with its findings, and the record in front with its findings in the
// toolkit's words and its links both ways. Rows follow the files as the
// editor or anything else changes them. It tells of what the user goes to
// by its signals: the browser knows nothing of the window that opens records.
class ModBrowser : public QWidget {
    Q_OBJECT

public:
    explicit ModBrowser(QWidget *parent = nullptr);
    ~ModBrowser() override;

    // Shows the records under the folder, stopping the reading of any other.
    void openFolder(const QString &folder);
    const QString &folder() const { return shownFolder; }
    // The record the editor shows: in front here too when it lies in the
    // folder.
    void followRecord(const QString &path);
    // A record the editor wrote: its row and those that depend on it follow
    // at once.
    void recordWritten(const QString &path);

signals:
    // Enter or a double click on a record, or a link activated.
    void recordActivated(const QString &path);
    // A finding activated: the field is named as the toolkit names it, empty
    // for the file as a whole.
    void fieldActivated(const QString &path, const QString &field);
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpTable();
    void setUpFilters();
    void setUpKeys();
    void connectParts();
    void takeChanges(const RowChanges &changes);
    void takeFolderRead(int unwatched);
    void takeCurrentRow();
    void activateRecord(const QModelIndex &index);
    QString pathInFolder(const QString &path) const;
    void selectFront();
    void showFront();
    void showStatus();
    void focusPart(int step);

    std::unique_ptr<Ui::ModBrowser> ui;
    RecordTable *table;
    RecordFilter *filter;
    ModScan *scan;
    QString shownFolder;
    QString frontPath; // the record in front, by its path as the scan gives it
    bool reading = false;
    int unwatchedFolders = 0;
};

// The folder the user chooses, starting from startFolder; nothing when the
// user cancelled.
std::optional<QString> ChooseModFolder(QWidget *parent, const QString &startFolder);
