/*
 * A timer polls for the active modal message box; it fires inside the box's own event loop too, so
 * the test continues.
 */
#include "message_box_catcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace tessadrive::testing {

MessageBoxCatcher::MessageBoxCatcher() {
    connect(&poll_, &QTimer::timeout, this, &MessageBoxCatcher::closeOpenBox);
    poll_.start(5);
}

void MessageBoxCatcher::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Noted before done(), while the box is still up.
    titles.append(box->windowTitle());
    texts.append(box->text());
    underOverrideCursor.append(QGuiApplication::overrideCursor() != nullptr);
    box->done(QMessageBox::Ok);
}

} // namespace tessadrive::testing
