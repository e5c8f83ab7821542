#!/usr/bin/env bash
# The picker command on a headless sway, as an ordinary user since sway
# refuses root: it shows the picker over a Qt window, and the text chosen is
# pasted there with wtype, accents included; it stays while the clipboard's
# text is its own and ends, with status 0, once another program takes it.
build="$1"
target_program="$2"
source "$(dirname "$0")/scratch.sh"

chmod 711 "$work"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
printf '%s\n' 'focus_on_window_activation focus' >"$runtime/config"
chown -R nobody: "$runtime"
setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
    env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PATH="$PATH" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$runtime/config" -d >"$work/sway.log" 2>&1 & pids+=($!)

export XDG_RUNTIME_DIR="$runtime"
for _ in $(seq 300); do
    socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
    SWAYSOCK=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -n 1)
    [ -n "$socket" ] && [ -n "$SWAYSOCK" ] && break
    sleep 0.1
done
[ -n "$socket" ] && [ -n "$SWAYSOCK" ] || fail "sway did not start: $(tail -n 20 "$work/sway.log")"
export WAYLAND_DISPLAY="${socket##*/}" SWAYSOCK XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
unset DISPLAY
# The keyboard of a real seat: without one, a client only binds a keyboard
# when wtype's appears, and keys sent at once are lost. It types nothing.
wtype -s 3600000 -m ctrl & pids+=($!)

focused() { swaymsg -t get_tree | jq -r '[.. | objects | select(.focused == true) | .name] | first // ""'; }
wait_until() {
    local message="$1"
    shift
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$message"
}
focus_is() { [ "$(focused)" = "$1" ]; }
holds() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

program="$work/Tessaloquin"
mkdir -p "$program/Canneds/Annonces"
cp "$build/tessaloquin-pick" "$build/langues.ini" "$program/"
printf 'Lisez les r\xe8gles de l\xe9t\xe9.' > "$program/Canneds/Annonces/Regles.txt"
printf '[Tessaloquin]\r\nLangue=Annonces\r\nLangue2=Fran\xe7ais\r\n' > "$program/configuration.ini"
export XDG_STATE_HOME="$work/state"

"$target_program" line "cible" "$work/target" >/dev/null 2>&1 & pids+=($!)
wait_until "the target did not take the focus (focus: '$(focused)')" focus_is cible

"$program/tessaloquin-pick" >"$work/program.log" 2>&1 & pick_pid=$!; pids+=($pick_pid)
wait_until "the picker did not take the focus (focus: '$(focused)')" focus_is "Coller un Canned Speech"
wtype "regles"
sleep 0.5
wtype -k Return
expected="$(printf 'Lisez les r\xc3\xa8gles de l\xc3\xa9t\xc3\xa9.')"
wait_until "the target holds '$(cat "$work/target" 2>/dev/null)', not the text" holds "$work/target" "$expected"
kill -0 "$pick_pid" 2>/dev/null || fail "the command ended while owning the clipboard"
wl-copy -- "autre"
status=0
wait "$pick_pid" || status=$?
[ "$status" -eq 0 ] || fail "the command ended with status $status"
echo "the picker command pasted \"$expected\" on Wayland and ended when the clipboard went to another program"
