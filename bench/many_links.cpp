#include "many_links.h"

#include "link/port_numbering.h"
#include "support/private_runtime.h"

#include <QElapsedTimer>

namespace tessadrive::bench {

ManyLinksFigures measureManyLinks(int links, int runs) {
    const testing::PrivateRuntime runtime;
    for (int index = 1; index <= links; ++index)
        runtime.leaveLink(QStringLiteral("robot-%1").arg(index), QStringLiteral("/dev/null"));
    ManyLinksFigures figures;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const PortNumbering numbering = PortNumbering::scan();
        figures.scan.add(std::chrono::nanoseconds(clock.nsecsElapsed()));
        const QString sentence = numbering.noSuchPortSentence(0);
        figures.sentence.add(std::chrono::nanoseconds(clock.nsecsElapsed()));
        figures.sentenceLength = sentence.size();
    }
    return figures;
}

} // namespace tessadrive::bench
