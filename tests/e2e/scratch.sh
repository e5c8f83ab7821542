# Sourced by the end-to-end scripts: a scratch folder `work`, the processes
# started into `pids`, all ended on exit, and `fail`, which also shows the end
# of the program's log when it wrote one to $work/program.log.
set -euo pipefail
work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ ! -f "$work/program.log" ] || tail -n 30 "$work/program.log" >&2
    exit 1
}
