#include "spoken_notice.h"

#include "label_accessible.h"

#include <QLabel>

namespace tessadrive {

namespace {

QAccessibleInterface* noticeAccessible(const QString& /*className*/, QObject* object) {
    if (auto* notice = qobject_cast<SpokenNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::StatusBar);
    if (auto* line = qobject_cast<QLabel*>(object);
        line && qobject_cast<SpokenNotice*>(line->parent()))
        return new LabelAccessible(line, QAccessible::Notification);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* window)
    : QWidget(window) {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    // Made before it has a parent's children to announce, so each interface is keyed right.
    line_ = new QLabel(this);
    line_->setTextFormat(Qt::PlainText);
    setObjectName(QStringLiteral("SpokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void SpokenNotice::say(const QString& sentence) {
    line_->setText(sentence);
    // The line is told to have appeared, without hiding and showing it: the same sentence twice is
    // spoken twice, and quick presses post no widget events that pile up between them.
    QAccessibleEvent appeared(line_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit said(sentence);
}

} // namespace tessadrive
