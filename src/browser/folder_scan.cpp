#include "browser/folder_scan.h"

#include "browser/folder_snapshot.h"
#include "browser/folder_watch.h"
#include "mod/record_kind.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

// A batch goes to the window this often while a folder is read, so that
// rows keep arriving and no batch holds up the window for long.
constexpr int kBatchMilliseconds = 50;
constexpr std::size_t kBatchRows = 1000;
// Reports of one change come in a burst (a save writes, renames, sets
// times): the folder is looked at once they are over.
constexpr int kSettleMilliseconds = 40;
constexpr int kPollMilliseconds = 1000;

bool LiesUnder(const QString &path, const QString &folder)
{
    return path == folder || PathInside(folder, path);
}

// The files of its folder, by their names with case folded as the game's
// platform folds them, whose coming, going or change changes a record's
// findings or links: the records it links to and its name file.
QStringList NamesLookedUp(const ScannedRecord &record)
{
    QStringList names;
    for (const RecordLink &link : record.links)
        names.append(FileNameOf(link.target).toCaseFolded());
    if (record.kind) {
        if (const auto nameFile = RecordKinds()[*record.kind]->NameFileOf(record.path))
            names.append(FileNameOf(*nameFile).toCaseFolded());
    }
    return names;
}

} // namespace

// Lives on the scan's thread: reads folders, watches them, and looks at
// them again when they change.
class ScanWorker : public QObject {
public:
    ScanWorker(ModScan *receiver, std::atomic<bool> &stop, const std::atomic<quint64> &latest)
        : receiver(receiver), stop(stop), latest(latest)
    {
    }

    void scan(const QString &folder, quint64 generation);
    void lookAt(const QString &folder, quint64 generation);

private:
    struct Folder {
        FolderSnapshot entries;
        bool watched = false;
        QHash<QString, QSet<QString>> dependents; // by a folded name: the records that look it up
    };

    void setUp();
    void post(RowChanges &changes);
    std::vector<ScannedRecord> readTree(const QString &folder);
    void settleTree(const QString &folder, const std::vector<ScannedRecord> &read);
    void watchTree(const QString &folder);
    void forgetTree(const QString &folder, RowChanges &changes);
    void keep(const ScannedRecord &record);
    void forget(const QString &path);
    void refresh(const QString &folder, const FolderSnapshot *watchedAs = nullptr);
    void refreshDirty();
    void markDirty(const QString &folder);
    int unwatchedCount() const;

    ModScan *receiver;
    std::atomic<bool> &stop;
    const std::atomic<quint64> &latest;
    quint64 generation = 0;
    FolderWatch *watch = nullptr;
    QTimer *settle = nullptr;
    QTimer *poll = nullptr;
    QSet<QString> dirty;
    QHash<QString, Folder> folders;
    QHash<QString, QStringList> namesOfRecord; // every record read, with the names it looks up
};

void ScanWorker::setUp()
{
    if (watch)
        return;
    watch = new FolderWatch(this);
    settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(kSettleMilliseconds);
    poll = new QTimer(this);
    poll->setInterval(kPollMilliseconds);
    connect(watch, &FolderWatch::changed, this, &ScanWorker::markDirty);
    connect(watch, &FolderWatch::overflowed, this, [this] {
        for (auto folder = folders.begin(); folder != folders.end(); ++folder)
            markDirty(folder.key());
    });
    connect(settle, &QTimer::timeout, this, &ScanWorker::refreshDirty);
    connect(poll, &QTimer::timeout, this, [this] {
        for (auto folder = folders.begin(); folder != folders.end(); ++folder) {
            if (!folder->watched)
                dirty.insert(folder.key());
        }
        refreshDirty();
    });
}

void ScanWorker::scan(const QString &folder, quint64 scanGeneration)
{
    // A newer folder may be asked for between the two looks; its stop then
    // comes after this one's start.
    if (scanGeneration != latest)
        return;
    stop = false;
    if (scanGeneration != latest)
        return;
    setUp();
    generation = scanGeneration;
    watch->unwatchAll();
    settle->stop();
    poll->stop();
    dirty.clear();
    folders.clear();
    namesOfRecord.clear();
    const std::vector<ScannedRecord> read = readTree(folder);
    if (stop)
        return;
    settleTree(folder, read);
    if (stop)
        return;
    const int unwatched = unwatchedCount();
    QMetaObject::invokeMethod(
        receiver,
        [receiver = receiver, scanGeneration, unwatched] { receiver->takeFolderRead(scanGeneration, unwatched); },
        Qt::QueuedConnection);
    if (unwatched > 0)
        poll->start();
}

void ScanWorker::lookAt(const QString &folder, quint64 scanGeneration)
{
    if (scanGeneration == generation && folders.contains(folder)) {
        dirty.insert(folder);
        refreshDirty();
    }
}

void ScanWorker::post(RowChanges &changes)
{
    if (changes.records.empty() && changes.removed.isEmpty())
        return;
    auto batch = std::make_shared<RowChanges>(std::move(changes));
    changes = {};
    QMetaObject::invokeMethod(
        receiver, [receiver = receiver, scanGeneration = generation, batch] { receiver->take(scanGeneration, *batch); },
        Qt::QueuedConnection);
}

// The folders are watched and their subfolders noted before any file is
// read, and the rows go out as the files are read. What the worker keeps
// of each record is its path, kind and links, without its findings.
std::vector<ScannedRecord> ScanWorker::readTree(const QString &folder)
{
    watchTree(folder);
    std::vector<ScannedRecord> read;
    RowChanges batch;
    QElapsedTimer sincePost;
    sincePost.start();
    ScanFolder(
        folder,
        [&](ScannedRecord &&record) {
            read.push_back({record.path, record.kind, record.read, {}, {}, record.links});
            batch.records.push_back(std::move(record));
            if (sincePost.elapsed() >= kBatchMilliseconds || batch.records.size() >= kBatchRows) {
                post(batch);
                sincePost.restart();
            }
        },
        &stop);
    post(batch);
    return read;
}

// Once the rows are out, the records are indexed by the files they look up
// and the folders' entries noted, the start of every later comparison. A
// folder the system has reported a change in by then changed while its
// files were read: a record read then may be out of date whatever its entry
// shows (written again within one tick of the clock that stamps its times,
// or read before the file it links to came), so each of the folder's
// records is read again, and its subfolders are compared with those it had
// when it was watched. So is a folder the system does not watch. Only then
// is the window told the folder is read, so that a change from then on, a
// save of its own too, is looked at alone.
void ScanWorker::settleTree(const QString &folder, const std::vector<ScannedRecord> &read)
{
    for (const ScannedRecord &record : read)
        keep(record);
    QHash<QString, FolderSnapshot> watchedAs;
    QSet<QString> changedMeanwhile;
    for (auto watched = folders.begin(); watched != folders.end(); ++watched) {
        if (!LiesUnder(watched.key(), folder))
            continue;
        watchedAs.insert(watched.key(), std::exchange(watched->entries, SnapshotOf(watched.key())));
        if (!watched->watched)
            changedMeanwhile.insert(watched.key());
    }
    watch->readReports();
    for (const QString &changed : std::exchange(dirty, {})) {
        if (LiesUnder(changed, folder))
            changedMeanwhile.insert(changed);
        else
            dirty.insert(changed);
    }
    for (const QString &changed : std::as_const(changedMeanwhile)) {
        if (stop)
            return;
        if (const auto before = watchedAs.constFind(changed); before != watchedAs.cend())
            refresh(changed, &*before);
    }
}

// Links to folders are not followed, as the walk does not follow them.
void ScanWorker::watchTree(const QString &folder)
{
    Folder &watched = folders[folder];
    watched.watched = watch->watch(folder);
    watched.entries = SubfoldersOf(folder);
    for (auto entry = watched.entries.cbegin(); entry != watched.entries.cend(); ++entry)
        watchTree(ChildPath(folder, entry.key()));
}

void ScanWorker::forgetTree(const QString &folder, RowChanges &changes)
{
    for (auto watched = folders.begin(); watched != folders.end();) {
        if (LiesUnder(watched.key(), folder)) {
            watch->unwatch(watched.key());
            watched = folders.erase(watched);
        } else {
            ++watched;
        }
    }
    for (const QString &path : namesOfRecord.keys()) {
        if (LiesUnder(path, folder)) {
            forget(path);
            changes.removed.append(path);
        }
    }
}

// A folder the walk could not read is a record of the folder above it; the
// folder read, when it cannot be read itself, of none.
void ScanWorker::keep(const ScannedRecord &record)
{
    forget(record.path);
    const QStringList names = NamesLookedUp(record);
    if (const auto folder = folders.find(FolderOf(record.path)); folder != folders.end()) {
        for (const QString &name : names)
            folder->dependents[name].insert(record.path);
    }
    namesOfRecord.insert(record.path, names);
}

void ScanWorker::forget(const QString &path)
{
    const auto names = namesOfRecord.constFind(path);
    if (names == namesOfRecord.constEnd())
        return;
    const auto folder = folders.find(FolderOf(path));
    if (folder != folders.end()) {
        for (const QString &name : *names)
            (*folder).dependents[name].remove(path);
    }
    namesOfRecord.erase(names);
}

void ScanWorker::markDirty(const QString &folder)
{
    dirty.insert(folder);
    settle->start();
}

// Compares the folder's entries with those noted before and reads again
// what changed: records come, go or change; those that look up a changed
// name follow; a folder that came is read, one that went is dropped. Given
// the subfolders it had when it was watched, it reads every record of the
// folder again and compares its subfolders with those.
void ScanWorker::refresh(const QString &path, const FolderSnapshot *watchedAs)
{
    const auto found = folders.find(path);
    if (found == folders.end())
        return;
    FolderSnapshot entries = SnapshotOf(path);
    const SnapshotChanges changed = ChangesBetween(watchedAs ? *watchedAs : found->entries, entries);
    found->entries = std::move(entries);
    RowChanges changes;
    for (const QString &name : changed.removedFolders)
        forgetTree(ChildPath(path, name), changes);
    QSet<QString> names(changed.files.cbegin(), changed.files.cend());
    if (watchedAs) {
        // Against its subfolders alone every file of the folder is new; the
        // records read in it are looked at again too, there or not, and
        // those read in a folder that came and went meanwhile go.
        for (auto record = namesOfRecord.cbegin(); record != namesOfRecord.cend(); ++record) {
            if (FolderOf(record.key()) == path)
                names.insert(FileNameOf(record.key()));
            else if (LiesUnder(record.key(), path) && !folders.contains(FolderOf(record.key())))
                changes.removed.append(record.key());
        }
    }
    const Folder &folder = folders[path];
    QSet<QString> again;
    for (const QString &name : std::as_const(names)) {
        const QString file = ChildPath(path, name);
        const auto entry = folder.entries.constFind(name);
        const bool isFolder = entry != folder.entries.cend() && entry->isFolder();
        // The row of a folder that cannot be read stays while the folder does.
        if (isFolder && !changed.addedFolders.contains(name))
            continue;
        if (KindOfPath(file) && entry != folder.entries.cend() && !isFolder)
            again.insert(file);
        else if (namesOfRecord.contains(file))
            changes.removed.append(file);
        for (const QString &dependent : folder.dependents.value(name.toCaseFolded()))
            again.insert(dependent);
    }
    for (const QString &file : std::as_const(changes.removed)) {
        forget(file);
        again.remove(file);
    }
    // One listing of the folder serves every record looked at again.
    RecordScanner scanner;
    for (const QString &file : again) {
        ScannedRecord record = scanner.Scan(file);
        keep(record);
        changes.records.push_back(std::move(record));
    }
    post(changes);
    for (const QString &name : changed.addedFolders) {
        const QString added = ChildPath(path, name);
        settleTree(added, readTree(added));
    }
}

void ScanWorker::refreshDirty()
{
    const QSet<QString> folderList = std::exchange(dirty, {});
    for (const QString &folder : folderList)
        refresh(folder);
}

int ScanWorker::unwatchedCount() const
{
    return static_cast<int>(
        std::count_if(folders.begin(), folders.end(), [](const Folder &folder) { return !folder.watched; }));
}

ModScan::ModScan(QObject *parent) : QObject(parent), worker(new ScanWorker(this, stop, latest))
{
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.setObjectName(QStringLiteral("mod scan"));
    thread.start();
}

ModScan::~ModScan()
{
    ++latest;
    stop = true;
    thread.quit();
    thread.wait();
}

void ModScan::start(const QString &folder)
{
    const quint64 generation = ++latest;
    stop = true;
    QMetaObject::invokeMethod(
        worker, [worker = worker, folder, generation] { worker->scan(folder, generation); }, Qt::QueuedConnection);
}

void ModScan::lookAt(const QString &path)
{
    const quint64 generation = latest;
    QMetaObject::invokeMethod(
        worker, [worker = worker, folder = FolderOf(path), generation] { worker->lookAt(folder, generation); },
        Qt::QueuedConnection);
}

void ModScan::take(quint64 generation, const RowChanges &changes)
{
    if (generation == latest)
        emit rowsChanged(changes);
}

void ModScan::takeFolderRead(quint64 generation, int unwatched)
{
    if (generation == latest)
        emit folderRead(unwatched);
}
