# Sourced after scratch.sh: start_x_server starts a private X server with a
# window manager, and points DISPLAY at it.

# Qt's X11 platform reaches the session bus wherever one answers: the
# sanitizer build excuses libdbus's own leaks.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/dbus-leaks.supp"
start_x_server() {
    local display=""
    for n in $(seq 90 170); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
    export DISPLAY="$display"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 & pids+=($!)
    sleep 1
}

# Waits for a shown window whose title matches, and gives its id.
window() {
    for _ in $(seq 150); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" && [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    fail "no window named '$1'"
}
