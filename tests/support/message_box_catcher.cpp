#include "message_box_catcher.h"

#include "line_breaks.h"
#include "unbroken_paths/unbroken_paths.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace tessadrive::testing {

MessageBoxCatcher::MessageBoxCatcher() {
    qApp->installEventFilter(this);
}

MessageBoxCatcher::~MessageBoxCatcher() {
    qApp->removeEventFilter(this);
}

bool MessageBoxCatcher::eventFilter(QObject* watched, QEvent* event) {
    // Taken once the box has laid itself out and its own event loop runs, as the user sees it.
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer<QMessageBox>(box)] { closeBox(shown); },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxCatcher::closeBox(QMessageBox* box) {
    if (!box || !box->isVisible())
        return;
    titles.append(box->windowTitle());
    texts.append(withoutPathJoiners(box->text()));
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
