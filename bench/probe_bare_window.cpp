// The reference for the editor's start-up: an empty main window of the
// editor's size, style and font, ending at its first frame or when it first
// goes idle. Its menu bar bears the editor's menu titles, so that it draws
// text in that font as any window does; "--no-menu" leaves the menu bar
// out, for a window that draws no text and so never loads a font.

#include "first_frame.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>

#include <cstring>

namespace {

// The editor's window: its 548 x 406 pixel client area under an 18 pixel
// menu bar.
constexpr QSize kEditorWindowSize(548, 424);

} // namespace

int main(int argc, char *argv[])
{
    const ProbeEnd end = ProbeEndOf(argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QMainWindow window;
    if (!(argc >= 3 && std::strcmp(argv[2], "--no-menu") == 0)) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.menuBar()->addAction(QStringLiteral("&About"));
    }
    window.setFixedSize(kEditorWindowSize);
    window.show();
    EndAt(end, window);
    return QApplication::exec();
}
