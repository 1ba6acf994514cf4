# Sourced by scripts/test: names each step as it begins, and ends the run with one line that says
# either that every step passed and how long they took, or which step failed, with its exit
# status. Needs `set -e`, so that the first failure ends the run.

steps_started=$SECONDS
steps_current="getting ready"

step() {
    steps_current=$1
    echo "== $1"
}

steps_finish() {
    local status=$?
    local took=$((SECONDS - steps_started))
    local duration="$((took / 60)) min $((took % 60)) s"
    echo
    if [[ $status -eq 0 ]]; then
        echo "All checks passed in $duration."
    else
        echo "The step \"$steps_current\" failed (exit status $status) after $duration."
    fi
    exit "$status"
}
trap steps_finish EXIT
