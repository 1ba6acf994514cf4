#!/usr/bin/env bash
# scripts/test ends with one line: every step passed and how long it took, or which step failed,
# with the failing command's exit status as its own. Runs small scripts that take their steps from
# the same file scripts/test sources, and checks that scripts/test names every step through it.
# Usage: check_steps.sh SOURCE_FOLDER
set -uo pipefail
source_folder=$(realpath "$1")
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the steps given as a script after the preamble scripts/test has; prints its output.
run_steps() {
    bash -c "set -euo pipefail; source '$source_folder/scripts/steps.bash'; $1" 2>&1
}

output=$(run_steps 'step "first"; true; step "second"; echo working')
status=$?
[[ $status -eq 0 ]] || fail "passing steps ended with status $status"
[[ $(tail -n 1 <<<"$output") =~ ^All\ checks\ passed\ in\ [0-9]+\ min\ [0-9]+\ s\.$ ]] ||
    fail "passing steps ended with: $(tail -n 1 <<<"$output")"
grep -qx '== second' <<<"$output" || fail "a step's name was not shown as it began"

output=$(run_steps 'step "first"; true; step "the tests"; (exit 8); step "never"')
status=$?
[[ $status -eq 8 ]] || fail "a failed step ended with status $status, not the command's 8"
[[ $(tail -n 1 <<<"$output") =~ ^The\ step\ \"the\ tests\"\ failed\ \(exit\ status\ 8\)\ after\ [0-9]+\ min\ [0-9]+\ s\.$ ]] ||
    fail "a failed step ended with: $(tail -n 1 <<<"$output")"
grep -q '== never' <<<"$output" && fail "a step ran after a failed one"

# scripts/test itself: the steps come from that file, and no step is announced around it.
script=$source_folder/scripts/test
grep -qx 'source scripts/steps.bash' "$script" || fail "scripts/test does not source scripts/steps.bash"
grep -qE '^step "' "$script" || fail "scripts/test names no step"
grep -qE '^echo "==' "$script" && fail "scripts/test announces a step that the last line cannot name"

[[ $failures -eq 0 ]] || exit 1
echo "scripts/test ends with one line that says how it went"
