#include "message_box_catcher.h"

#include "line_breaks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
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
    texts.append(QString(box->text()).remove(u'\u2060'));
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    pathBreakingWidths.append(
        testing::widthThatBreaksAPath(box->text(), label ? label->font() : box->font()));
    underOverrideCursor.append(QGuiApplication::overrideCursor() != nullptr);
    plainText.append(box->textFormat() == Qt::PlainText);
    fitsScreen.append(box->screen() &&
                      box->screen()->availableGeometry().size().expandedTo(box->frameSize()) ==
                          box->screen()->availableGeometry().size());
    box->done(QMessageBox::Ok);
}

} // namespace tessadrive::testing
