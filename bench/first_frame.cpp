#include "first_frame.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Ends the process at once, so that its run ends where the probe's does:
// tearing the window down is no part of starting up, and closing it would
// make the editor write its settings. The window system's answer to a
// question comes only after it has handled every request sent before it,
// the frame included.
void EndRun()
{
    QGuiApplication::queryKeyboardModifiers();
    std::_Exit(0);
}

// Sees the window's first paint event. The window is painted before its
// children and the frame is flushed in the same pass, so a call queued from
// here runs once the whole frame is out.
//
// The event loop says it is about to wait at the start of every pass, even
// one that has queued calls to run, so idle is the first such moment after
// everything queued by the first frame has run: an event of low priority is
// handed out after every ordinary one already queued.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(ProbeEnd end, QWidget &window) : QObject(&window), end(end), window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window && event->type() == QEvent::Paint) {
            window.removeEventFilter(this);
            if (end == ProbeEnd::FirstFrame)
                QMetaObject::invokeMethod(QCoreApplication::instance(), &EndRun, Qt::QueuedConnection);
            else
                QCoreApplication::postEvent(this, new QEvent(kQueueRun), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != kQueueRun)
            return QObject::event(event);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         QCoreApplication::instance(), &EndRun);
        return true;
    }

private:
    static constexpr QEvent::Type kQueueRun = QEvent::User;

    ProbeEnd end;
    QWidget &window;
};

} // namespace

ProbeEnd ProbeEndOf(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "first-frame") == 0)
        return ProbeEnd::FirstFrame;
    if (argc >= 2 && std::strcmp(argv[1], "idle") == 0)
        return ProbeEnd::Idle;
    std::fprintf(stderr, "Usage: %s first-frame|idle [options]\n", argc >= 1 ? argv[0] : "probe");
    std::exit(2);
}

void EndAt(ProbeEnd end, QWidget &window)
{
    new FirstPaintWatcher(end, window);
}
