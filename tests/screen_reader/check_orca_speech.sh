#!/usr/bin/env bash
# What a blind user hears. Starts Orca, the real screen reader, with speech-dispatcher and a
# window manager in a virtual X server of its own, then the real panel and the virtual robot;
# drives them by keys alone, as a blind user would, and checks what Orca spoke: its debug log
# holds every utterance with its time.
# Usage: check_orca_speech.sh PANEL ROBOT
#
# One Orca ends or yields to any other Orca of the same user, and other test runs may have one
# going, so Orca runs as a system user of its own, tessadrive-orca-N (made here when missing),
# with a private home, D-Bus session bus and accessibility bus; a lock file picks a free N, so
# that runs side by side never meet. Everything started here is ended here.
set -euo pipefail

if [[ ${1:-} == --session ]]; then
    # ---- In the user's own session bus, as that user. ----
    cd "$WORK"
    heard() { grep -qF -- "$1" "$WORK/spoken.log" 2>/dev/null; }
    # Waits until `text` has been spoken (speech-dispatcher's log is written as it speaks).
    wait_heard() {
        local text=$1 seconds=${2:-10} tenths=0
        until heard "$text"; do
            ((tenths++ < seconds * 10)) || { echo "not heard within ${seconds} s: $text"; return 1; }
            sleep 0.1
        done
    }
    mark() { echo "$1 $(date +%H:%M:%S.%6N)" >>"$WORK/marks"; }
    keys() { xdotool key --clearmodifiers --delay 120 "$@"; }

    # Speech goes to a file, through speech-dispatcher's generic module, and sound to nowhere.
    mkdir -p "$HOME/.config/speech-dispatcher/modules"
    cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "default"
AudioOutputMethod "alsa"
AddModule "spoken-log" "sd_generic" "spoken-log.conf"
DefaultModule "spoken-log"
LanguageDefaultModule "en" "spoken-log"
CONF
    cat >"$HOME/.config/speech-dispatcher/modules/spoken-log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\\\$DATA\\' >> $WORK/spoken.log"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"

    openbox >"$WORK/openbox.log" 2>&1 &
    orca --debug-file="$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
    orca=$!
    wait_heard "Screen reader on" 30 || { echo "Orca did not start:"; tail -5 "$WORK/orca.out"; exit 3; }

    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    "$ROBOT" >"$WORK/robot.out" 2>&1 &
    robot=$!
    for _ in $(seq 100); do grep -q "ready on port" "$WORK/robot.out" && break; sleep 0.1; done
    port=$(sed -n 's/.*ready on port \([0-9]*\).*/\1/p' "$WORK/robot.out")
    [[ -n $port ]] || { echo "the virtual robot did not start:"; cat "$WORK/robot.out"; exit 3; }
    echo "$port" >"$WORK/port"
    wait_heard "Tessadrive virtual robot" 20
    "$PANEL" >"$WORK/panel.out" 2>&1 &
    panel=$!
    wait_heard "Tessadrive frame" 20
    wait_heard "Open push button" 10
    sleep 1

    mark closed-key
    keys Up
    wait_heard "The port is closed" 10
    sleep 1
    mark tab-into-box
    keys Tab
    wait_heard "none is open" 10
    sleep 1
    mark error
    keys 9 9 9 alt+o
    wait_heard "There is no port 999" 10
    sleep 2
    mark error-closed
    keys Escape
    sleep 2
    mark open
    keys alt+p
    xdotool type --delay 120 "$port"
    sleep 0.5
    mark open-key
    keys alt+o
    wait_heard "open: virtual robot" 10
    sleep 1
    mark forward
    keys Up
    wait_heard "against the top wall" 10
    sleep 1
    mark stop
    keys Escape
    sleep 1.5
    mark quick-presses
    keys Down Escape Down Escape Escape
    sleep 2
    mark keypad
    # Num Lock is off: these are Orca's keys for reading the screen, and never drive.
    keys KP_Up KP_Begin KP_Down KP_Left KP_Right
    sleep 2
    mark close
    keys alt+c
    wait_heard "Port closed" 10
    sleep 1
    mark end

    kill "$panel" "$robot"
    wait "$panel" "$robot" || true
    # Orca writes out its log as it ends.
    kill "$orca"
    wait "$orca" || true
    exit 0
fi

panel=$(realpath "$1")
robot=$(realpath "$2")

unavailable() {
    if [[ ${CI:-} == true ]]; then
        echo "FAIL: the screen reader test cannot run: $*"
        exit 1
    fi
    echo "SKIP: the screen reader test cannot run: $*"
    exit 77
}
for tool in orca speech-dispatcher openbox Xvfb xdotool dbus-run-session setpriv useradd \
    espeak-ng flock; do
    command -v "$tool" >/dev/null || unavailable "$tool is missing (scripts/install-dependencies test installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] ||
    unavailable "at-spi2-core is missing (scripts/install-dependencies test installs it)"
[[ $(id -u) -eq 0 ]] || unavailable "it runs Orca as a user of its own, which needs root"

work=$(mktemp -d /tmp/tessadrive-orca.XXXXXX)
chmod 755 "$work"
xvfb=
session=
user=
cleanup() {
    [[ -n $session ]] && kill -- "-$session" 2>/dev/null
    if [[ -n $user ]]; then
        for pid in $(pgrep -u "$user" || true); do kill -9 "$pid" 2>/dev/null || true; done
    fi
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

for slot in $(seq 16); do
    exec {lock}>"/run/lock/tessadrive-orca-$slot.lock"
    if flock -n "$lock"; then
        user=tessadrive-orca-$slot
        break
    fi
    exec {lock}>&-
done
[[ -n $user ]] || unavailable "all 16 screen reader users are busy"
id -u "$user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
# What a run of this slot that was killed left behind.
for pid in $(pgrep -u "$user" || true); do kill -9 "$pid" 2>/dev/null || true; done
mkdir -p "$work/home" "$work/run"
chown "$user:" "$work" "$work/home" "$work/run"
chmod 700 "$work/run"

# Two servers that start at once may take the same free display; the loser ends, and tries again.
display=
for _ in $(seq 5); do
    : >"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] || ! kill -0 "$xvfb" 2>/dev/null && break
        sleep 0.1
    done
    display=$(cat "$work/display")
    [[ -n $display ]] && kill -0 "$xvfb" 2>/dev/null && break
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
    xvfb= display=
done
[[ -n $display ]] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }

status=0
setsid timeout --kill-after=10 150 setpriv --reuid="$user" --regid="$user" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" DISPLAY=":$display" \
    LANG=C.UTF-8 LANGUAGE= WORK="$work" PANEL="$panel" ROBOT="$robot" \
    dbus-run-session -- bash "$0" --session >"$work/session.out" 2>&1 &
session=$!
wait "$session" || status=$?
session=
if ((status != 0)); then
    cat "$work/session.out"
    [[ $status -eq 3 ]] && unavailable "see above"
    echo "FAIL: the session ended with $status"
    tail -40 "$work/orca.log" 2>/dev/null
    exit 1
fi

# ---- What was heard, from Orca's log: "HH:MM:SS.micro<TAB>text" a line. ----
sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1\t\2/p" "$work/orca.log" >"$work/utterances"
at() { sed -n "s/^$1 //p" "$work/marks"; }
# The utterances between two marks.
between() { awk -F'\t' -v from="$(at "$1")" -v to="$(at "$2")" '$1 >= from && $1 < to { print $2 }' "$work/utterances"; }
# Seconds from a mark to the first utterance after it that holds `text`.
delay() {
    awk -F'\t' -v from="$(at "$1")" -v text="$2" '
        function seconds(t, parts) { split(t, parts, ":"); return parts[1] * 3600 + parts[2] * 60 + parts[3] }
        $1 >= from && index($2, text) { printf "%.2f", seconds($1) - seconds(from); exit }' "$work/utterances"
}
# How long espeak-ng, speech-dispatcher's voice, takes to say `text` at Orca's default rate.
spoken_seconds() {
    espeak-ng -s 175 -w "$work/speech.wav" "$1"
    echo "$(stat -c %s "$work/speech.wav")" | awk '{ printf "%.1f", ($1 - 44) / 44100 }'
}
count() { grep -cF -- "$1" || true; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
port=$(cat "$work/port")
echo "port $port, heard:"
sed 's/^/  /' "$work/utterances"

start=$(awk -F'\t' -v to="$(at tab-into-box)" '$1 < to { print $2 }' "$work/utterances")
grep -qx "Tessadrive virtual robot – port $port frame." <<<"$start" ||
    fail "the robot's window is not read as a frame with its title"
grep -qx "Tessadrive frame." <<<"$start" || fail "the panel's window is not read as a frame"
description=$(grep -A1 -x "Tessadrive frame." <<<"$start" | tail -1)
(($(wc -w <<<"$description") <= 12)) || fail "the window's description is long: $description"

(($(between closed-key tab-into-box | count "The port is closed") == 1)) ||
    fail "a driving key while the port is closed did not say so once: $(between closed-key tab-into-box)"

# Orca's echo of the Tab key comes first; what follows is what the box makes it say.
box=$(between tab-into-box error | sed '1{/^tab *$/d}')
grep -qF "Port No." <<<"$box" && grep -qF "none is open" <<<"$box" ||
    fail "Tab into the box did not say its name and that no port is open: $box"
seconds=$(spoken_seconds "$(tr '\n' ' ' <<<"$box")")
awk -v s="$seconds" 'BEGIN { exit !(s <= 5) }' || fail "Tab into the box speaks for $seconds s"

error="There is no port 999"
(($(between error open | count "$error") == 1)) ||
    fail "the error was not read exactly once: $(between error open | count "$error") times"

opened="Port $port open: virtual robot."
(($(between open-key forward | count "$opened") == 1)) ||
    fail "Alt+O did not say \"$opened\" once: $(between open-key forward)"
seconds=$(delay open-key "$opened")
awk -v s="${seconds:-9}" 'BEGIN { exit !(s <= 1) }' || fail "Open was heard after ${seconds:-never} s"

between forward stop | grep -qx "Forward." || fail "Up was not confirmed with Forward"
between forward stop | grep -qx "Holding: Forward." || fail "the robot did not say its new command"
(($(between forward quick-presses | count "against the top wall") == 1)) ||
    fail "the robot's wall warning was not spoken once"
between stop quick-presses | grep -qx "Stop." || fail "Escape was not confirmed with Stop"

quick=$(between quick-presses keypad | grep -v "^Holding: ")
for command in Backward Stop; do
    grep -qx "$command." <<<"$quick" || fail "the quick $command was not confirmed"
done
longest=$(awk '{ if (NF > n) n = NF } END { print n + 0 }' <<<"$quick")
((longest <= 2)) || fail "a confirmation runs to $longest words: $quick"

pad=$(between keypad close)
grep -qxE "(Forward|Backward|Left|Right|Stop)\.|Holding: .*" <<<"$pad" &&
    fail "the keypad drove the robot: $pad"

closed="Port closed."
(($(between close end | count "$closed") == 1)) || fail "Alt+C did not say \"$closed\" once"
seconds=$(delay close "$closed")
awk -v s="${seconds:-9}" 'BEGIN { exit !(s <= 1) }' || fail "Close was heard after ${seconds:-never} s"

# The floor's description changes with its words, a few times a second, not at every frame.
floor_events=$(grep -c "EVENT MANAGER: object:property-change:accessible-description for \[image | Floor\]" "$work/orca.log" || true)
((floor_events <= 40)) || fail "the floor sent $floor_events description changes while it drove for about 5 s"
# The box's description changed twice, at Open and at Close; a drive command leaves it alone.
box_events=$(grep -c "EVENT MANAGER: object:property-change:accessible-description for \[text | Port No.\]" "$work/orca.log" || true)
((box_events == 2)) || fail "the box's description changed $box_events times, not 2"

((failures == 0)) || exit 1
echo "PASS"
