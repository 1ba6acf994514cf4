#include "command_line.h"
#include "form1.h"
#include "input_method.h"
#include "translations/translations.h"
#include "unbroken_paths/joiner_free_clipboard.h"

#include <QApplication>

#ifdef Q_OS_LINUX
#include "process/exit_signals.h"
#include "process/runtime_folder.h"
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_LINUX
    tessadrive::settleRuntimeFolder();
#endif
    // The answers on the command line need no display, so they come before QApplication.
    if (const tessadrive::CommandLineRequest request = tessadrive::readOwnOptions(argc, argv);
        request.action != tessadrive::CommandLineRequest::Action::ShowPanel) {
        const QCoreApplication application(argc, argv);
        const tessadrive::Translations translations;
        QCoreApplication::setApplicationVersion(QStringLiteral(TESSADRIVE_VERSION));
        return tessadrive::answerCommandLine(request);
    }

#ifdef Q_OS_LINUX
    // Logging out or `kill` then closes the port and removes its lock file, as closing the window
    // does; it has to exist before the application's threads.
    tessadrive::ExitSignals exitSignals;
#endif
    tessadrive::leaveOutUnneededInputMethod();
    QApplication application(argc, argv);
    const tessadrive::Translations translations;
    // QApplication has taken Qt's options; what is left is refused before any window.
    if (const tessadrive::CommandLineRequest request = tessadrive::readArgumentsLeft();
        request.action != tessadrive::CommandLineRequest::Action::ShowPanel)
        return tessadrive::answerCommandLine(request);
    QApplication::setApplicationName(QStringLiteral("Tessadrive"));
    QApplication::setApplicationVersion(QStringLiteral(TESSADRIVE_VERSION));
    // Wayland compositors find the window's icon through the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSADRIVE_APP_ID));
#ifdef Q_OS_LINUX
    exitSignals.quitApplicationOnSignal();
#endif
    const tessadrive::JoinerFreeClipboard clipboard;
    tessadrive::Form1 window;
    window.show();
    return QApplication::exec();
}
