#include "x_measures.h"

#include "../tests/end_to_end/virtual_display.h"
#include "byte_clock.h"
#include "support/child_process.h"
#include "support/form1_layout.h"
#include "support/port_lookup.h"
#include "support/private_runtime.h"
#include "x_client.h"

#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace tessadrive::bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One program running in its own X server, on its own line.
class Session {
public:
    explicit Session(const XProgram& program)
        : x_(serverName(display_)) {
        showOn(child_, display_.name());
        QString portNumber;
        QStringList arguments;
        if (program.typesPortNumber) {
            const int number = testing::portNumberOf(runtime_.linkPort("robot", line_.device()));
            portNumber = QString::number(number);
        } else {
            arguments << line_.device();
        }
        testing::startChild(child_, program.path, arguments);
        const xcb_window_t window = x_.nextMappedWindow(Clock::now() + 20s);
        if (window == XCB_NONE)
            throw std::runtime_error(program.name.toStdString() + " showed no window");
        while (!x_.showsDrawing(window) && child_.state() == QProcess::Running)
            QThread::msleep(5);
        origin_ = x_.origin(window);
        if (!portNumber.isEmpty())
            typeIntoBox(portNumber);
    }

    ~Session() { testing::endChild(child_); }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ByteClock& line() { return line_; }
    XClient& x() { return x_; }
    QPoint centre(const char* control) const {
        return origin_ + testing::placeOf(control).center();
    }

    // A click as a person makes it: the press has been handled before the release comes.
    // Returns when the release was sent.
    Clock::time_point clickSlowly(const char* control) {
        x_.moveTo(centre(control));
        x_.press();
        x_.flush();
        QThread::usleep(2000);
        x_.release();
        x_.flush();
        return Clock::now();
    }

    void open() {
        line_.setSpeed(B38400);
        const Clock::time_point released = clickSlowly("Command1");
        while (line_.speed() != B9600 && Clock::now() - released < 5s)
            QThread::usleep(20);
        if (line_.speed() != B9600)
            throw std::runtime_error("Open did not set the line up");
        lastOpen_ = Clock::now() - released;
    }
    Duration lastOpen() const { return lastOpen_; }

    // A click on Open and at once one on Forward, as a user who drives straight away: the byte
    // comes when Open's handler has done all of its work.
    Duration openAndDrive() {
        const Clock::time_point released = clickSlowly("Command1");
        x_.click(centre("Command3"));
        x_.flush();
        const auto arrival = line_.next(5s);
        if (!arrival)
            throw std::runtime_error("Open and Forward sent nothing");
        return arrival->at - released;
    }

    void close() {
        line_.forgetCloses();
        clickSlowly("Command2");
        if (!line_.waitForClose(5s))
            throw std::runtime_error("Close did not close the line");
        QThread::msleep(5);
    }

private:
    void typeIntoBox(const QString& number) {
        clickSlowly("Text1");
        constexpr quint32 end = 0xff57;
        constexpr quint32 backSpace = 0xff08;
        x_.typeKey(end);
        for (int i = 0; i < 6; ++i)
            x_.typeKey(backSpace);
        for (const QChar digit : number)
            x_.typeKey(digit.unicode());
        x_.flush();
        QThread::msleep(100);
    }

    testing::PrivateRuntime runtime_;
    // A black root (-br), so that a window not drawn yet reads uniform.
    testing::VirtualDisplay display_{{QStringLiteral("-br")}};
    XClient x_;
    ByteClock line_;
    QProcess child_;
    QPoint origin_;
    Duration lastOpen_{};
};

Burst burst(Session& session, int clicks) {
    session.line().discard();
    std::string expected;
    for (int click = 0; click < clicks; ++click) {
        const auto& [control, letter] = testing::driveButtons[static_cast<std::size_t>(click) % 5];
        session.x().click(session.centre(control));
        expected += letter;
    }
    session.x().flush();
    std::string received;
    // Every byte that comes, until none has come for a while: the count is not cut by a deadline.
    while (received.size() < expected.size()) {
        const auto arrival = session.line().next(3s);
        if (!arrival)
            break;
        received += arrival->byte;
    }
    return {static_cast<int>(received.size()), received == expected};
}

// Keeps every core busy while it lives, as the other programs of a loaded machine do.
class Load {
public:
    Load() {
        for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core)
            spinners_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~Load() {
        stop_ = true;
        for (std::thread& spinner : spinners_)
            spinner.join();
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

} // namespace

std::vector<XFigures> measureThroughX(const std::vector<XProgram>& programs,
                                      const XOptions& options) {
    // All of them at once, each in its X server, and the timed rows taken in turns, each round
    // begun by the next program: what else the machine does meanwhile, and what the one before
    // left in the caches, then weigh on each program alike, and the ratios hold.
    std::vector<std::unique_ptr<Session>> sessions;
    const auto endSessions = qScopeGuard([&sessions] {
        // Last made, first ended: each put back the runtime folder the one before it found.
        while (!sessions.empty())
            sessions.pop_back();
    });
    for (const XProgram& program : programs)
        sessions.push_back(std::make_unique<Session>(program));
    std::vector<XFigures> figures(programs.size());

    const auto inTurn = [&sessions](int round, std::size_t turn) {
        return (static_cast<std::size_t>(round) + turn) % sessions.size();
    };
    for (int cycle = 0; cycle < options.openings; ++cycle) {
        for (std::size_t turn = 0; turn < sessions.size(); ++turn) {
            const std::size_t at = inTurn(cycle, turn);
            Session& session = *sessions[at];
            session.open();
            figures[at].open.add(session.lastOpen());
            session.close();
            figures[at].openAndDrive.add(session.openAndDrive());
            session.close();
        }
    }

    for (std::size_t at = 0; at < sessions.size(); ++at) {
        BurstCondition afterOpen{QStringLiteral("right after Open"), {}};
        for (int run = 0; run < options.burstRuns; ++run) {
            sessions[at]->open();
            afterOpen.runs.push_back(burst(*sessions[at], options.burstClicks));
            sessions[at]->close();
        }
        figures[at].bursts.push_back(afterOpen);
    }

    for (const std::unique_ptr<Session>& session : sessions)
        session->open();
    for (int click = 0; click < options.clicks; ++click) {
        for (std::size_t turn = 0; turn < sessions.size(); ++turn) {
            const std::size_t at = inTurn(click, turn);
            const Clock::time_point released = sessions[at]->clickSlowly("Command3");
            if (const auto arrival = sessions[at]->line().next(2s))
                figures[at].click.add(arrival->at - released);
            else
                ++figures[at].clicksLost;
            QThread::usleep(3000);
        }
    }

    for (std::size_t at = 0; at < sessions.size(); ++at) {
        Session& session = *sessions[at];
        BurstCondition afterSeries{QStringLiteral("after single clicks"), {}};
        BurstCondition afterRest{QStringLiteral("after 3 s of rest"), {}};
        BurstCondition underLoad{QStringLiteral("every core busy"), {}};
        for (int run = 0; run < options.burstRuns; ++run)
            afterSeries.runs.push_back(burst(session, options.burstClicks));
        for (int run = 0; run < options.burstRuns; ++run) {
            session.x().moveTo(session.centre("Command3"));
            session.x().flush();
            QThread::sleep(3);
            afterRest.runs.push_back(burst(session, options.burstClicks));
        }
        for (int run = 0; run < options.burstRuns; ++run) {
            const Load load;
            underLoad.runs.push_back(burst(session, options.burstClicks));
        }
        figures[at].bursts.insert(figures[at].bursts.end(), {afterSeries, afterRest, underLoad});
        session.close();
    }
    return figures;
}

} // namespace tessadrive::bench
