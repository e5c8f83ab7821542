#!/usr/bin/env bash
# The picker command on a headless sway, as an ordinary user since sway
# refuses root: it shows the picker over a Qt window, and the text chosen is
# pasted there with wtype, accents included; it stays while the clipboard's
# text is its own and ends, with status 0, once another program takes it.
build="$1"
target_program="$2"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/sway.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-leaks.supp"

start_sway 'focus_on_window_activation focus'
export XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
unset DISPLAY

wait_until() {
    local message="$1"
    shift
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$message"
}
holds() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

program="$work/Tessaloquin"
mkdir -p "$program/Canneds/Annonces"
cp "$build/tessaloquin-pick" "$build/langues.ini" "$program/"
printf 'Lisez les r\xe8gles de l\xe9t\xe9.' > "$program/Canneds/Annonces/Regles.txt"
printf '[Tessaloquin]\r\nLangue=Annonces\r\nLangue2=Fran\xe7ais\r\n' > "$program/configuration.ini"
export XDG_STATE_HOME="$work/state"

"$target_program" line "cible" "$work/target" >/dev/null 2>&1 & pids+=($!)
wait_until "the target did not take the focus (focus: '$(focused)')" focus_is cible

# Qt 6.4's Wayland plugin never frees the clipboard's data source, and the
# text that hangs from it, once another program takes the clipboard; the
# same command's own leaks are looked for on X11 (quick-picker.sh).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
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
