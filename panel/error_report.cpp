#include "error_report.h"

#include "link/failure.h"

#include <QMessageBox>
#include <new>

namespace tessadrive {

namespace {

void report(QWidget* window, const QString& sentence) {
    QMessageBox::critical(window, window->windowTitle(), sentence);
}

} // namespace

void runReported(QWidget* window, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        report(window, failure.sentence());
    } catch (const std::bad_alloc&) {
        report(window, QObject::tr("Tessadrive ran out of memory; close other programs and try "
                                   "again."));
    } catch (const std::exception& unexpected) {
        report(window, QObject::tr("Something went wrong: %1.")
                           .arg(QString::fromLocal8Bit(unexpected.what())));
    }
}

} // namespace tessadrive
