#include <cstdio>

// The virtual robot stands behind a pseudo-terminal whose line settings it reads from its own
// side, as Linux allows; other systems offer no such device, so it only says so.
int main() {
    std::fputs("The virtual robot needs the pseudo-terminals of Linux, which this system does not "
               "offer. On Windows, a pair of virtual COM ports linked to each other lets the "
               "panel drive a serial terminal on the pair's other port; see the README.\n",
               stderr);
    return 1;
}
