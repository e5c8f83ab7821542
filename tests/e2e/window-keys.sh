#!/usr/bin/env bash
# The window's keys on a real X server with a French keyboard: a second start
# puts the focus in the search box and Enter there copies; Tab moves through
# the window; AltGr types the characters French texts need while Alt alone
# types nothing; Ctrl+B and Ctrl+U write the dialect's tags, and Ctrl+K, whose
# button the dialect hides, does nothing: never Qt's own deletions of X11.
build="$1"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/xserver.sh"

start_x_server
setxkbmap fr || fail "setxkbmap could not choose the French layout"

program="$work/Tessaloquin"
store="$program/Canneds/Support"
mkdir -p "$store"
cp "$build/tessaloquin" "$build/langues.ini" "$program/"
printf 'Bonjour le monde' > "$store/Bienvenue.txt"
printf 'Lisez les r\xe8gles.' > "$store/Regles.txt"
# Profile 1 is CCM: it shows the underline button and hides the link button.
printf '[Tessaloquin]\r\nLangue=Support\r\nLangue2=Fran\xe7ais\r\nProfile=1\r\n' > "$program/configuration.ini"
export XDG_STATE_HOME="$work/state"

key() { xdotool key --delay 60 "$@"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
active_is() {
    for _ in $(seq 150); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0; sleep 0.1; done
    fail "the window $1 did not become active"
}

"$program/tessaloquin" >"$work/program.log" 2>&1 & main_pid=$!; pids+=($main_pid)
main="$(window "Tessaloquin 1")"

# Another window in front, then a second start brings the program's forward.
xterm -title "Autre" & pids+=($!)
other="$(window "^Autre$")"
xdotool windowactivate --sync "$other" 2>/dev/null || true
active_is "$other"
"$program/tessaloquin" >"$work/second.log" 2>&1 || fail "the second start ended with status $?"
active_is "$main"

# Typed letters land in the search box; Enter copies the text found.
xdotool type --delay 60 "bienv"
key Return
for _ in $(seq 100); do [ "$(clipboard)" = "Bonjour le monde" ] && break; sleep 0.1; done
[ "$(clipboard)" = "Bonjour le monde" ] || fail "Enter in the search box did not copy: '$(clipboard)'"

# From the search box, eight Tabs reach the editor: the step button, the
# forum group's five controls, the list, the editor.
key Tab Tab Tab Tab Tab Tab Tab Tab
# AltGr with ( ) ' = à " types [ ] { } @ # on a French keyboard.
key ctrl+End space ISO_Level3_Shift+parenleft ISO_Level3_Shift+parenright space \
    ISO_Level3_Shift+apostrophe ISO_Level3_Shift+equal space ISO_Level3_Shift+agrave ISO_Level3_Shift+quotedbl
# "Bonjour" selected: Alt+C leaves it, Ctrl+B wraps it. Then, mid-line,
# Ctrl+K (link hidden) changes nothing and Ctrl+U writes the underline tags.
key ctrl+Home shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right shift+Right
key alt+c ctrl+b ctrl+k ctrl+u
# Tab leaves the editor: what follows goes to the copy button, not the text.
key Tab z z

wmctrl -c "Tessaloquin 1"
wait "$main_pid" || fail "the program ended with status $?"

expected='<gras>Bonjour</gras><souligne></souligne> le monde [] {} @#'
[ "$(cat "$store/Bienvenue.txt")" = "$expected" ] || fail "the text holds '$(cat "$store/Bienvenue.txt")', not '$expected'"
[ "$(cat "$store/Regles.txt")" = "$(printf 'Lisez les r\xe8gles.')" ] || fail "another text changed"
echo "the window's keys typed, tagged, moved and copied as asked"
