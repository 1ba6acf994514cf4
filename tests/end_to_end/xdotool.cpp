#include "xdotool.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>

namespace tessadrive::testing {

std::optional<QByteArray> Xdotool::run(const QStringList& arguments, bool emptyIsFine) const {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // False also when the program could not be started. After a kill, the second wait lets the
    // process end before its QProcess goes out of scope.
    if (!xdotool.waitForFinished(5000)) {
        qWarning("xdotool %s did not finish: %s", qPrintable(arguments.join(' ')),
                 qPrintable(xdotool.errorString()));
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return std::nullopt;
    }
    const QByteArray output = xdotool.readAllStandardOutput();
    // A search that finds nothing ends with 1 and prints nothing.
    if (xdotool.exitStatus() != QProcess::NormalExit ||
        (xdotool.exitCode() != 0 && !(emptyIsFine && output.isEmpty()))) {
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(' ')),
                 xdotool.readAllStandardError().constData());
        return std::nullopt;
    }
    return output;
}

QList<XWindow> Xdotool::windowsTitled(const QString& title) const {
    QList<XWindow> windows;
    // Escaping makes a title such as "a.b" match a literal dot, not "axb". Finding nothing gives
    // empty output here, so a real failure and no match both end as an empty list.
    const auto found =
        run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^%1$").arg(QRegularExpression::escape(title))},
            true);
    if (!found)
        return windows;
    for (const QByteArray& line : found->split('\n')) {
        bool ok = false;
        // Splitting "123\n" also yields an empty last piece, which fails to parse and is skipped.
        const XWindow window = line.trimmed().toULongLong(&ok);
        if (ok)
            windows << window;
    }
    return windows;
}

std::optional<QRect> Xdotool::geometry(XWindow window) const {
    const auto shell = run(
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
    if (!shell)
        return std::nullopt;
    QMap<QByteArray, int> values;
    for (const QByteArray& line : shell->split('\n')) {
        // A line such as "WIDTH=640" becomes the key WIDTH with the value 640. Lines without a key
        // are skipped, and a key that is absent reads as 0.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values[line.left(equals)] = line.mid(equals + 1).toInt();
    }
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"),
                 values.value("HEIGHT"));
}

bool Xdotool::click(XWindow window, QPoint at) const {
    // No --sync: it waits for a motion that never comes when the pointer is already there. The
    // server delivers the motion and the click in order anyway.
    return run({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                QStringLiteral("1")})
        .has_value();
}

bool Xdotool::focus(XWindow window) const {
    return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)})
        .has_value();
}

bool Xdotool::key(const QString& keys) const {
    return run({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys})
        .has_value();
}

bool Xdotool::keysAtOnce(const QStringList& keys) const {
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} +
               keys)
        .has_value();
}

bool Xdotool::keyDown(const QString& key) const {
    return run({QStringLiteral("keydown"), key}).has_value();
}

bool Xdotool::keyUp(const QString& key) const {
    return run({QStringLiteral("keyup"), key}).has_value();
}

bool Xdotool::hold(const QString& key, std::chrono::milliseconds duration) const {
    // The division is done in double to keep fractions: 1500 ms becomes "1.5". Keep durations well
    // below the 5000 ms that run waits, or xdotool is killed before its keyup.
    const QString seconds = QString::number(static_cast<double>(duration.count()) / 1000.0);
    return run({QStringLiteral("keydown"), key, QStringLiteral("sleep"), seconds,
                QStringLiteral("keyup"), key})
        .has_value();
}

bool Xdotool::type(const QString& text) const {
    // The "--" ends the options, so text that starts with a dash is still typed.
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                QStringLiteral("--"), text})
        .has_value();
}

} // namespace tessadrive::testing
