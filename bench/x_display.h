#pragma once

#include <QProcess>
#include <QString>

namespace tessadrive::bench {

// An X server of the benchmark's own (Xvfb) for one program, so that no program measured
// inherits another's windows, caches or input state. Its root window is plain black (-br), so that
// a window not drawn yet reads uniform. It ends with the object; throws when it does not start.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();

    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    QString name() const { return name_; } // ":5"

private:
    QProcess server_;
    QString name_;
};

} // namespace tessadrive::bench
