/*
 * Runs the input method choice against environments set up row by row, then reads back what it
 * left in QT_IM_MODULE. The variables are process-wide, so each row sets or unsets both before the
 * call and the cleanup removes them.
 */
#include "panel/input_method.h"

#include <QTest>
#include <optional>

// Lets the optional travel through QtTest's data table, where a missing value means that the
// variable is not set.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

using namespace tessadrive;

namespace {

// Unset and empty are different states, so a missing value removes the variable instead of writing
// an empty one.
void setOrUnset(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

// The number box needs no input method, but a user's own, and Wayland's, through which on-screen
// keyboards type, must stay.
class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void shouldLeaveOutOnlyTheInputMethodNobodyNeeds_data() {
        QTest::addColumn<std::optional<QByteArray>>("asked");
        QTest::addColumn<std::optional<QByteArray>>("waylandDisplay");
        QTest::addColumn<std::optional<QByteArray>>("chosen");
        const std::optional<QByteArray> none;
        QTest::newRow("X11, none asked") << none << none << std::optional<QByteArray>("none");
        QTest::newRow("X11, the user's own")
            << std::optional<QByteArray>("ibus") << none << std::optional<QByteArray>("ibus");
        QTest::newRow("Wayland") << none << std::optional<QByteArray>("wayland-0") << none;
        QTest::newRow("Wayland, the user's own")
            << std::optional<QByteArray>("fcitx") << std::optional<QByteArray>("wayland-0")
            << std::optional<QByteArray>("fcitx");
    }
    void shouldLeaveOutOnlyTheInputMethodNobodyNeeds() {
        QFETCH(std::optional<QByteArray>, asked);
        QFETCH(std::optional<QByteArray>, waylandDisplay);
        QFETCH(std::optional<QByteArray>, chosen);
        setOrUnset("QT_IM_MODULE", asked);
        setOrUnset("WAYLAND_DISPLAY", waylandDisplay);

        leaveOutUnneededInputMethod();

        // qgetenv gives an empty array for an unset variable too, so only the separate question
        // can tell the two apart.
        const std::optional<QByteArray> result =
            qEnvironmentVariableIsSet("QT_IM_MODULE")
                ? std::optional<QByteArray>(qgetenv("QT_IM_MODULE"))
                : std::nullopt;
        QCOMPARE(result, chosen);
    }
    void cleanup() {
        qunsetenv("QT_IM_MODULE");
        qunsetenv("WAYLAND_DISPLAY");
    }
};

// No application object is made, so the call has to work before one exists.
QTEST_APPLESS_MAIN(InputMethodTest)
#include "tst_input_method.moc"
