#pragma once

#include <QObject>
#include <optional>

namespace tessadrive {

// Tells whether the key press being handled is a held key's repeat, also where Qt took it for a
// new press. An X server repeats a held key as a release and a press with the same time; Qt
// counts the press as a repeat only if the press has already arrived when it handles the
// release, which under load it often has not. A person never lets go and presses again within
// the same millisecond, so a press at its release's time is a repeat.
class KeyRepeats : public QObject {
    Q_OBJECT

public:
    // Watches the key events of the whole application, as long as it lives.
    explicit KeyRepeats(QObject* parent);

    bool pressIsRepeat() const { return pressIsRepeat_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Release {
        int key;
        quint64 time;
    };
    std::optional<Release> lastRelease_;
    bool pressIsRepeat_ = false;
};

} // namespace tessadrive
