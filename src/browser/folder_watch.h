#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

// Tells of changes in folders as the system reports them, one watch for
// each folder, which sees its entries made, removed, renamed and written in
// place. (Qt's own watcher asks the system about a folder's entries made,
// removed and renamed only: a record copied over one in place, as cp does,
// went unseen.) A folder the system does not watch, once its limit of
// watches is reached, is left to the caller to look at.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);
    ~FolderWatch() override;

    // Whether the system watches the folder now.
    bool watch(const QString &folder);
    void unwatch(const QString &folder);
    void unwatchAll();
    // Tells of the changes the system has reported by now, as when its
    // reports arrive.
    void readReports();

signals:
    void changed(const QString &folder);
    // The system dropped reports it could not keep: any folder may have changed.
    void overflowed();

private:
    int descriptor = -1;
    QSocketNotifier *reports = nullptr;
    QHash<int, QString> folderOfWatch;
    QHash<QString, int> watchOfFolder;
};
