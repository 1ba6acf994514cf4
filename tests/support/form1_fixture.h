#pragma once

#include "shown_form1.h"

#include <QObject>
#include <QTest>
#include <memory>

namespace tessadrive::testing {

// The base of a test class on Form1: a window of its own for each test function, shown and
// active so that its keys reach it, gone after the function with its ports folder.
class Form1Fixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<ShownForm1> panel_;

private slots:
    void init() {
        panel_ = std::make_unique<ShownForm1>();
        panel_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel_->form));
    }
    void cleanup() { panel_.reset(); }
};

} // namespace tessadrive::testing
