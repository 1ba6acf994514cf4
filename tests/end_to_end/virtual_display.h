#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tessadrive::testing {

// An X server of the test's own (Xvfb), on a display number the server picks among the free ones,
// so that tests need no display and cannot disturb the user's. It ends with the object.
class VirtualDisplay {
public:
    // `serverArguments` go to Xvfb after the project's own (-br, a black root, for instance).
    explicit VirtualDisplay(const QStringList& serverArguments = {});
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":5", or empty when the server did not start; failure() says why.
    QString name() const { return name_; }
    QString failure() const { return failure_; }

private:
    void start(const QStringList& serverArguments);

    QProcess server_;
    QString name_;
    QString failure_;
};

} // namespace tessadrive::testing
