#!/usr/bin/env bash
# Starts the program natively on Wayland, in a headless weston with no X
# server to fall back on, from a portable program folder; then ends it with a
# termination signal, which closes it like the close box.
build="$1"
source "$(dirname "$0")/scratch.sh"

export XDG_RUNTIME_DIR="$work/runtime"
export WAYLAND_DISPLAY=wayland-tessaloquin
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 \
       --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" & pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.log")"

# A remembered forum, so that start-up asks nothing.
program="$work/Tessaloquin"
mkdir -p "$program/Canneds/Forum"
cp "$build/tessaloquin" "$build/langues.ini" "$program/"
printf '[Tessaloquin]\r\nLangue=Forum\r\n' >"$program/configuration.ini"
settings() { tr -d '\r' <"$program/configuration.ini"; }

# The client's protocol log shows the window the compositor was given. In the
# sanitizer build, leaks of Qt's Wayland plugin are excused (see the file).
# The window draws in shared memory; left to itself, Qt's Wayland plugin would
# also set up EGL, and Mesa then loads whatever driver suits the machine, some
# of which leak at exit, so the test's result would depend on the machine's
# graphics libraries. No client buffer integration by that name exists, so
# none is loaded.
env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none WAYLAND_DEBUG=client HOME="$work" \
    LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-leaks.supp" \
    "$program/tessaloquin" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
toplevel='xdg_toplevel@[0-9]+\.set_title\("Tessaloquin 1\.39"\)'
for _ in $(seq 100); do
    grep -q '^Profile=' <(settings) && grep -Eq "$toplevel" "$work/program.log" && break
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended during start-up"
    sleep 0.1
done
grep -q '^Profile=' <(settings) || fail "start-up did not write its settings"
grep -Eq "$toplevel" "$work/program.log" || fail "no Wayland window titled \"Tessaloquin 1.39\""
grep -Eq 'xdg_toplevel@[0-9]+\.set_app_id\("org\.tessaloquin\.Tessaloquin"\)' "$work/program.log" ||
    fail "the window does not name its desktop entry"
! grep -q '^Maximized=' <(settings) || fail "start-up wrote the window's state"
# An EGL vendor library (libEGL_mesa, libEGL_nvidia...) is the machine's own.
! grep -q '/libEGL_' "/proc/$program_pid/maps" || fail "the program loaded an EGL driver: $(grep -o '/[^ ]*libEGL_[^ ]*' "/proc/$program_pid/maps" | sort -u)"

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
for key in Maximized Width Height; do
    grep -q "^$key=" <(settings) || fail "close did not write $key: $(settings)"
done
echo "wayland session: started natively and closed cleanly"
