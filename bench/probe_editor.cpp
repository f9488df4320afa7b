// The editor's start-up as main() runs it, ending at its first frame or
// when it first goes idle.

#include "app/editor_language.h"
#include "app/editor_look.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "first_frame.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const ProbeEnd end = ProbeEndOf(argc, argv);
    QApplication application(argc, argv);
    SetUpEditorApplication();
    UseDesktopLanguage();
    const auto window = StartEditorWindow(EditorSettingsLocation(QApplication::applicationFilePath()), {});
    EndAt(end, *window);
    return QApplication::exec();
}
