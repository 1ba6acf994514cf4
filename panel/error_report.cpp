#include "error_report.h"

#include "link/failure.h"
#include "unbroken_paths/unbroken_paths.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

namespace tessadrive {

namespace {

// The sentence can be selected and copied, so that a user can pass it on or look it up. It
// quotes what the user typed and names devices and programs: plain text, or a "<h1>" in the box
// would turn into a heading and an "<img>" could push the box off the screen.
void report(QWidget* window, const QString& sentence) {
    QMessageBox box(QMessageBox::Critical, window->windowTitle(), withUnbrokenPaths(sentence),
                    QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    // Without a window manager that hands it back, the window would stay inactive: its keys
    // would be dead and an access key would type its letter into the box. The window system is
    // asked for the focus, and the window counts as active at once, for a key already on its way.
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

} // namespace

bool runReported(QWidget* window, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Failure& failure) {
        report(window, failure.sentence());
    } catch (const std::bad_alloc&) {
        report(window, QCoreApplication::translate(
                           "tessadrive::error_report",
                           "Tessadrive ran out of memory; close other programs and try again."));
    } catch (const std::exception& unexpected) {
        report(window,
               QCoreApplication::translate("tessadrive::error_report", "Something went wrong: %1.")
                   .arg(QString::fromLocal8Bit(unexpected.what())));
    }
    return false;
}

} // namespace tessadrive
