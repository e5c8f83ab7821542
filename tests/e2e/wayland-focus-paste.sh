#!/usr/bin/env bash
# On a headless sway, run as an ordinary user since sway refuses root: a Qt
# window shown with an activation token from the desktop takes the keyboard
# focus, where a window shown without one does not, and wtype then pastes the
# clipboard, accents included, into its line edit.
probe="$1"
token_tool="$2"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/sway.sh"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/wayland-leaks.supp"

# New windows titled "probe" are not given the focus when they appear: only an
# activation request can give it them, and sway grants the requests it trusts.
start_sway 'focus_on_window_activation focus' 'no_focus [title="^probe$"]'

shows() { swaymsg -t get_tree | jq -e --arg title "$1" '[.. | objects | select(.type == "con" and .name == $title)] | length > 0' >/dev/null; }
# Waits up to 30 s for a condition, failing with the message given.
wait_until() {
    local message="$1"
    shift
    for _ in $(seq 300); do
        "$@" && return 0
        kill -0 "$probe_pid" 2>/dev/null || fail "the probe ended: $message"
        sleep 0.1
    done
    fail "$message"
}
said() { grep -qxF -- "$1" "$work/program.log"; }

mkfifo "$work/commands"
env -u DISPLAY QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
    "$probe" <"$work/commands" >"$work/program.log" 2>&1 &
probe_pid=$!
pids+=($probe_pid)
exec 3>"$work/commands"
tell() { printf '%s\n' "$*" >&3; }

tell decoy
wait_until "the decoy window did not take the focus" focus_is decoy
tell show
wait_until "the probe window did not appear" shows probe
# sway decides the focus of a new window when it maps it.
focus_is decoy || fail "the probe window took the focus without a token: $(focused)"

token=$("$token_tool") || fail "no activation token from sway"
tell activate "$token"
wait_until "the window shown with a token did not take the focus (focus: $(focused))" focus_is probe

text="Écrit à l'été"
wl-copy --foreground -- "$text" & pids+=($!)
clipboard_holds() { [ "$(wl-paste --no-newline 2>/dev/null)" = "$text" ]; }
wait_until "wl-copy did not set the clipboard" clipboard_holds
tell paste
wait_until "wtype did not paste" said pasted
wait_until "the line edit did not receive \"$text\": $(cat "$work/program.log")" said "text $text"

tell quit
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
echo "wayland focus and paste: the token gave the focus, and wtype pasted \"$text\""
