#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace tessadrive {

// What every failing step throws: one sentence for the user, saying what happened and, where it
// can, what to do. The top-level error report shows it; nothing else catches it.
class Failure : public std::exception {
public:
    explicit Failure(QString sentence)
        : sentence_(std::move(sentence))
        , utf8_(sentence_.toUtf8()) {}

    const QString& sentence() const noexcept { return sentence_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString sentence_;
    QByteArray utf8_;
};

} // namespace tessadrive
