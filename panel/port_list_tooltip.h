#pragma once

#include <QObject>

namespace tessadrive {

// Shows the numbered list of ports as a tooltip over the widgets it watches, scanned when the
// tooltip is about to show, so that it costs nothing until then and is never out of date.
class PortListToolTip : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tessadrive
