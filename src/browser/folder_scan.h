#pragma once

#include "mod/mod_scan.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class ScanWorker;

// Rows that change together: records found or looked at again, and the
// paths of records no longer under the folder.
struct RowChanges {
    std::vector<ScannedRecord> records;
    QStringList removed;
};

// The records under a folder, kept as they are on the disk. The folder is
// read on a thread of its own, its rows arriving in batches; once read, a
// change to any of its files, by the editor or anything else, brings the
// rows it changes again: the file's own, and those of the records whose
// findings depend on it (a record that links to it, a site whose name file
// it is).
class ModScan : public QObject {
    Q_OBJECT

public:
    explicit ModScan(QObject *parent = nullptr);
    // Stops the reading, which ends after the file under way.
    ~ModScan() override;

    // Reads the folder, stopping the reading of any other.
    void start(const QString &folder);
    // A file the editor wrote: its folder is looked at now.
    void lookAt(const QString &path);

signals:
    void rowsChanged(const RowChanges &changes);
    // The whole folder is read. unwatched: how many of its folders the
    // system does not watch (its limit reached), which are looked at every
    // second instead.
    void folderRead(int unwatched);

private:
    friend class ScanWorker;
    void take(quint64 generation, const RowChanges &changes);
    void takeFolderRead(quint64 generation, int unwatched);

    QThread thread;
    ScanWorker *worker;
    std::atomic<bool> stop{false};
    std::atomic<quint64> latest{0}; // the generation of the folder being read
};
