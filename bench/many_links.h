#pragma once

#include "samples.h"

#include <QtGlobal>

namespace tessadrive::bench {

struct ManyLinksFigures {
    Samples scan;     // counting the ports with the links in the ports folder
    Samples sentence; // the scan and the "no such port" sentence, as a wrong number costs
    qsizetype sentenceLength = 0;
};

// The ports folder of this process holding `links` links, as a runaway script may leave it.
ManyLinksFigures measureManyLinks(int links, int runs);

} // namespace tessadrive::bench
