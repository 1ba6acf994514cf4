#pragma once

#include <QClipboard>
#include <QObject>

namespace tessadrive {

// Sentences are shown with joiners inside their paths (unbroken_paths.h); whatever the user
// copies from them, by the keyboard or, on X11, by selecting with the mouse, reaches the
// clipboard without them, so that a path pasted into a terminal names the device.
class JoinerFreeClipboard : public QObject {
    Q_OBJECT

public:
    explicit JoinerFreeClipboard(QObject* parent = nullptr);

private:
    void clean(QClipboard::Mode mode);
};

} // namespace tessadrive
