// An emulated Arduino Uno running a robot's firmware, whose serial port is a pseudo-terminal
// linked into a ports folder, so that the panel opens it by its number like any port. It prints
// one line for each byte that came down the line: whether the board's serial port took it, and
// what the watched pins do afterwards.
//
//   tessadrive-emulated-board --firmware robot.elf --link FOLDER/NAME --pin ENA=D5 --pin IN1=D7 ...
//
// Lines on standard output:
//   ready: ENA=0 IN1=0 ...                  the board has started; the link is in place
//   taken 0x46 'F': ENA=78.5% IN1=1 ...      the byte reached the program; the pins afterwards
//   refused 0x46 'F': the line is at ...    a real board would have seen garbage; the reason
//   changed: ENA=0 IN1=0 ...                the pins changed while no byte came (a time-out)
//   pins: ENA=0 IN1=0 ...                   the answer to "pins" on standard input
// It ends when the link's folder or the link goes, at SIGTERM, SIGINT or SIGHUP.
#include "emulated_board.h"
#include "folder_watch.h"
#include "line_check.h"
#include "pty_wire.h"

#include <array>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <sys/signalfd.h>
#include <unistd.h>

using namespace tessadrive::emulated;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for a byte to be received at 9600 bit/s and acted on.
constexpr EmulatedBoard::Duration settleTime = milliseconds(3);
// Ten periods of the slowest PWM of an Uno (490 Hz).
constexpr EmulatedBoard::Duration measureWindow = milliseconds(20);
// The board boots in well under this.
constexpr EmulatedBoard::Duration bootTime = milliseconds(100);
// Between bytes the board's clock keeps up with the real one, but never runs more than this at
// once: a long wait should not cost a long emulation.
constexpr EmulatedBoard::Duration longestCatchUp = std::chrono::seconds(5);

struct Options {
    std::string firmware;
    std::string link;
    std::vector<BoardPin> pins;
};

constexpr const char* usage =
    "usage: tessadrive-emulated-board --firmware FILE.elf --link FOLDER/NAME --pin NAME=D5 ...\n";
constexpr const char* help =
    "Runs FILE.elf on an emulated Arduino Uno (ATmega328P, 16 MHz) whose serial port is a\n"
    "pseudo-terminal linked at FOLDER/NAME, and prints a line for each byte that comes:\n"
    "  taken 0x46 'F': ENA=78.5% IN1=1 ...  the pins afterwards (z: not an output; 0, 1, or the\n"
    "                                      duty cycle of a pulsing pin)\n"
    "  refused 0x46 'F': REASON             a real board would have read garbage\n"
    "  changed: ...                         the pins changed while no byte came\n"
    "\"pins\" on standard input prints the pins now. It ends when FOLDER or the link goes, or at\n"
    "SIGTERM, SIGINT or SIGHUP.\n";

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage << help;
        std::exit(0);
    }
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        const std::string value = argv[index + 1];
        if (option == "--firmware") {
            options.firmware = value;
        } else if (option == "--link") {
            options.link = value;
        } else if (option == "--pin") {
            const std::optional<BoardPin> pin = parseBoardPin(value);
            if (!pin) {
                std::cerr << "tessadrive-emulated-board: " << value
                          << " is no pin; write NAME=D0 to NAME=D13 or NAME=A0 to NAME=A5.\n";
                return std::nullopt;
            }
            options.pins.push_back(*pin);
        } else {
            std::cerr << "tessadrive-emulated-board: unknown option \"" << option << "\".\n"
                      << usage;
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.firmware.empty() || options.link.empty() || options.pins.empty()) {
        std::cerr << usage;
        return std::nullopt;
    }
    return options;
}

std::string byteText(unsigned char byte) {
    std::array<char, 16> text{};
    if (std::isprint(byte) != 0)
        std::snprintf(text.data(), text.size(), "0x%02X '%c'", byte, byte);
    else
        std::snprintf(text.data(), text.size(), "0x%02X", byte);
    return text.data();
}

// Why the board's serial port would not have taken this byte; empty when it would have.
std::string whyNotTaken(const Arrival& arrival, const UartSetup& uart) {
    if (!uart.receiving)
        return "the board's serial receiver is off";
    if (uart.dataBits != 8 || uart.parity != 'N')
        return "the board's serial port expects " + std::to_string(uart.dataBits) +
               " data bits and parity " + uart.parity + ", the line sends 8 and N";
    if (!arrival.atStart || !arrival.atEnd)
        return "the line's settings could not be read";
    std::string atStart = lineFaults(*arrival.atStart, uart.speed);
    if (!atStart.empty())
        return atStart;
    const std::string atEnd = lineFaults(*arrival.atEnd, uart.speed);
    if (!atEnd.empty())
        return "the line changed while the byte was on the wire: " + atEnd;
    return {};
}

class Harness {
public:
    explicit Harness(const Options& options)
        : pins_(options.pins)
        , board_(options.firmware, options.pins)
        , wire_(options.link)
        , watch_(options.link) {}

    int run(int signals) {
        board_.runFor(bootTime);
        last_ = board_.measure(measureWindow);
        origin_ = Clock::now() - board_.now();
        say("ready: " + readingsText(pins_, last_));

        bool commandsOpen = true;
        std::string commands;
        while (true) {
            std::array<pollfd, 4> watched{{{wire_.readyFd(), POLLIN, 0},
                                           {watch_.fd(), POLLIN, 0},
                                           {signals, POLLIN, 0},
                                           {commandsOpen ? STDIN_FILENO : -1, POLLIN, 0}}};
            // Bounded, though only an event ends it in practice.
            if (::poll(watched.data(), watched.size(), 1000) <= 0)
                continue;
            if (watched[2].revents != 0 || (watched[1].revents != 0 && watch_.gone()))
                return 0;
            if (watched[0].revents != 0)
                takeBytes();
            if (watched[3].revents != 0)
                commandsOpen = readCommands(commands);
        }
    }

private:
    static void say(const std::string& line) { std::cout << line << std::endl; }

    // The board's clock catches up with the real one, to the time `at`.
    void catchUp(Clock::time_point at) {
        const auto behind =
            std::chrono::duration_cast<EmulatedBoard::Duration>(at - origin_) - board_.now();
        if (behind <= EmulatedBoard::Duration::zero())
            return;
        const EmulatedBoard::Duration run = std::min(behind, longestCatchUp);
        board_.runFor(run);
        origin_ += behind - run;
        const std::vector<PinReading> now = board_.measure(measureWindow);
        if (!sameReadings(now))
            say("changed: " + readingsText(pins_, now));
        last_ = now;
    }

    bool sameReadings(const std::vector<PinReading>& readings) const {
        for (std::size_t index = 0; index < readings.size(); ++index) {
            if (!readings[index].sameAs(last_[index]))
                return false;
        }
        return true;
    }

    void takeBytes() {
        for (const Arrival& arrival : wire_.take()) {
            catchUp(arrival.end);
            const std::string refusal = whyNotTaken(arrival, board_.uart());
            if (!refusal.empty()) {
                say("refused " + byteText(arrival.byte) + ": " + refusal + ".");
                continue;
            }
            board_.receive(arrival.byte);
            board_.runFor(settleTime);
            last_ = board_.measure(measureWindow);
            say("taken " + byteText(arrival.byte) + ": " + readingsText(pins_, last_));
        }
    }

    // False at the end of input.
    bool readCommands(std::string& pending) {
        std::array<char, 256> buffer{};
        const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (got <= 0)
            return false;
        pending.append(buffer.data(), static_cast<std::size_t>(got));
        std::size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (command == "pins")
                answerPins();
            else
                std::cerr << "tessadrive-emulated-board: unknown command \"" << command
                          << "\"; the one command is \"pins\".\n";
        }
        return true;
    }

    // Whatever was written before the question is answered first.
    void answerPins() {
        if (!wire_.drain(milliseconds(2000)))
            std::cerr << "tessadrive-emulated-board: the line did not empty within 2 s.\n";
        takeBytes();
        catchUp(Clock::now());
        say("pins: " + readingsText(pins_, last_));
    }

    std::vector<BoardPin> pins_;
    EmulatedBoard board_;
    PtyWire wire_;
    FolderWatch watch_;
    std::vector<PinReading> last_;
    Clock::time_point origin_;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options)
        return 2;

    // Taken as events, before the wire's thread starts, so that no thread is interrupted.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, number);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    const int signals = ::signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);

    try {
        Harness harness(*options);
        return harness.run(signals);
    } catch (const std::exception& failure) {
        std::cerr << "tessadrive-emulated-board: " << failure.what() << '\n';
        return 1;
    }
}
