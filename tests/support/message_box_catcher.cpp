#include "message_box_catcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace tessadrive::testing {

MessageBoxCatcher::MessageBoxCatcher() {
    connect(&poll_, &QTimer::timeout, this, &MessageBoxCatcher::closeOpenBox);
    poll_.start(5);
}

void MessageBoxCatcher::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    titles.append(box->windowTitle());
    texts.append(box->text());
    underOverrideCursor.append(QGuiApplication::overrideCursor() != nullptr);
    plainText.append(box->textFormat() == Qt::PlainText);
    fitsScreen.append(box->screen() &&
                      box->screen()->availableGeometry().size().expandedTo(box->frameSize()) ==
                          box->screen()->availableGeometry().size());
    box->done(QMessageBox::Ok);
}

} // namespace tessadrive::testing
