#pragma once

#include "samples.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tessadrive::bench {

// A program measured through the X server: the real binary in an Xvfb of its own, clicked
// through XTEST, its port a pseudo-terminal whose master the benchmark reads.
struct XProgram {
    QString name;
    QString path;
    // Tessadrive finds the port by its number, typed into its box; the references are given the
    // device on their command line.
    bool typesPortNumber = false;
};

struct XOptions {
    int openings = 50; // Open and Close cycles timed
    int clicks = 500;  // clicks on Forward timed one by one
    int burstClicks = 1000;
    int burstRuns = 3; // bursts in each condition
};

// A burst: clicks sent as fast as XTEST takes them, cycling the five drive buttons.
struct Burst {
    int received = 0;
    bool inOrder = false; // every click's byte arrived, in click order
};

struct BurstCondition {
    QString what;
    std::vector<Burst> runs;
};

struct XFigures {
    Samples open;         // from the release of a click on Open until the line is set to 9600
    Samples openAndDrive; // ... until the byte of a click on Forward sent right after it
    Samples click;        // from the release of a click on Forward until its byte arrives
    int clicksLost = 0;
    std::vector<BurstCondition> bursts;
};

// The figures of each program, in the same order. Throws when a program or its X server does not
// come up.
std::vector<XFigures> measureThroughX(const std::vector<XProgram>& programs,
                                      const XOptions& options);

} // namespace tessadrive::bench
