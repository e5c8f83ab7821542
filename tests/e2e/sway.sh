# Sourced after scratch.sh: start_sway starts a headless sway as an ordinary
# user, since sway refuses root, with the configuration lines given, and
# points the clients run as root (which may reach the user's sockets) at it.
# It also gives the seat the keyboard of a real one: without a keyboard, a
# client only binds one when wtype's appears, and the keys wtype sends at once
# are lost. That keyboard sleeps for an hour and types nothing.
start_sway() {
    chmod 711 "$work"
    runtime="$work/runtime"
    mkdir -m 700 "$runtime"
    printf '%s\n' "$@" >"$runtime/config"
    chown -R nobody: "$runtime"
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
        env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PATH="$PATH" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$runtime/config" -d >"$work/sway.log" 2>&1 &
    pids+=($!)
    export XDG_RUNTIME_DIR="$runtime"
    local socket=""
    for _ in $(seq 300); do
        socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
        SWAYSOCK=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -n 1)
        [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
        sleep 0.1
    done
    [ -n "$socket" ] && [ -n "$SWAYSOCK" ] || fail "sway did not start: $(tail -n 20 "$work/sway.log")"
    export WAYLAND_DISPLAY="${socket##*/}" SWAYSOCK
    wtype -s 3600000 -m ctrl & pids+=($!)
}

# The title of the window sway gives the focus.
focused() { swaymsg -t get_tree | jq -r '[.. | objects | select(.focused == true) | .name] | first // ""'; }
focus_is() { [ "$(focused)" = "$1" ]; }
