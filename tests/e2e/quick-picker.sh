#!/usr/bin/env bash
# The quick picker on a real X server, as a user works with it: the shortcut
# pressed in another program's window, words typed, then Enter, Ctrl+Enter or
# Escape; a text with a field; a terminal; the command with the program closed.
# The store is the same at the end as at the start.
build="$1"
target_program="$2"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/xserver.sh"

start_x_server

# A portable program folder with a small store, the forum remembered.
program="$work/Tessaloquin"
store="$program/Canneds"
mkdir -p "$store/Support" "$store/Annonces"
cp "$build/tessaloquin" "$build/tessaloquin-pick" "$build/langues.ini" "$program/"
printf 'Bonjour et bienvenue, l\xe9t\xe9 est l\xe0 !\r\nLigne 2' > "$store/Support/Bienvenue.txt"
printf 'Salut {{pseudo}} !' > "$store/Support/Pseudo.txt"
printf 'Lisez les r\xe8gles.' > "$store/Annonces/Regles.txt"
printf '[Tessaloquin]\r\nLangue=Support\r\nLangue2=Fran\xe7ais\r\n' > "$program/configuration.ini"
export XDG_STATE_HOME="$work/state"
store_before="$(cd "$store" && find . -type f -exec md5sum {} + | sort)"

no_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window '$1' stayed"
}
# Waits until `file` holds exactly `expected`.
holds() {
    for _ in $(seq 150); do
        [ -f "$1" ] && [ "$(cat "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1 holds '$(cat "$1" 2>/dev/null)', not '$2'"
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# Opens a window of the paste target and gives it the focus.
open_target() {
    "$target_program" lines "$1" "$2" >/dev/null 2>&1 & pids+=($!)
    local id; id="$(window "$1")"
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool mousemove --window "$id" 20 20 click 1
    sleep 0.3
}
# The shortcut, then the popup shown, with the words typed into it.
pick() {
    xdotool key ctrl+alt+space
    popup="$(window "Coller un Canned Speech")"
    sleep 0.3
    [ -z "$1" ] || xdotool type --delay 40 "$1"
    sleep 0.5
}

"$program/tessaloquin" >"$work/program.log" 2>&1 & main_pid=$!; pids+=($main_pid)
window "Tessaloquin 1" >/dev/null

# Enter pastes, accents and line break included, into the window named after
# the forum.
open_target "Sujet - Forum Support - Navigateur" "$work/target1"
pick "bienvenue"
xdotool key Return
holds "$work/target1" "$(printf 'Bonjour et bienvenue, l\xc3\xa9t\xc3\xa9 est l\xc3\xa0 !\nLigne 2')"
[ "$(clipboard)" = "$(cat "$work/target1")" ] || fail "the pasted text is not on the clipboard"

# Ctrl+Enter only copies.
open_target "Autre fenetre" "$work/target2"
pick "regles"
xdotool key ctrl+Return
no_window "Coller un Canned Speech"
for _ in $(seq 50); do [ "$(clipboard)" = "$(printf 'Lisez les r\xc3\xa8gles.')" ] && break; sleep 0.1; done
[ "$(clipboard)" = "$(printf 'Lisez les r\xc3\xa8gles.')" ] || fail "Ctrl+Enter did not copy: '$(clipboard)'"
sleep 0.5
[ ! -s "$work/target2" ] || fail "Ctrl+Enter pasted: '$(cat "$work/target2")'"

# Escape changes nothing, the clipboard included.
printf 'inchang\xc3\xa9' | xclip -i -selection clipboard
pick "bienvenue"
xdotool key Escape
no_window "Coller un Canned Speech"
sleep 0.5
[ "$(clipboard)" = "$(printf 'inchang\xc3\xa9')" ] || fail "Escape changed the clipboard: '$(clipboard)'"
[ ! -s "$work/target2" ] || fail "Escape pasted: '$(cat "$work/target2")'"

# With nothing typed, the text used last comes first.
pick ""
xdotool key Return
holds "$work/target2" "$(printf 'Lisez les r\xc3\xa8gles.')"

# A text with a field asks for its value first.
open_target "Encore une" "$work/target3"
pick "pseudo"
xdotool key Return
fields="$(window "Remplir les champs")"
xdotool windowactivate --sync "$fields" 2>/dev/null || true
xdotool type --delay 40 "Marc"
xdotool key Return
holds "$work/target3" "Salut Marc !"

# A terminal is pasted into with Shift+Insert.
xterm -title "Terminal" -e sh -c "IFS= read -r line; printf '%s' \"\$line\" > '$work/terminal'" & pids+=($!)
terminal="$(window "^Terminal$")"
xdotool windowactivate --sync "$terminal" 2>/dev/null || true
sleep 0.5
pick "regles"
xdotool key Return
sleep 1
xdotool key Return
holds "$work/terminal" "$(printf 'Lisez les r\xc3\xa8gles.')"

# The program closed, the command shows the picker itself.
wmctrl -c "Tessaloquin 1"
wait "$main_pid" || fail "the program ended with status $?"
open_target "Sans le programme" "$work/target4"
"$program/tessaloquin-pick" >"$work/pick.log" 2>&1 & pick_pid=$!; pids+=($pick_pid)
popup="$(window "Coller un Canned Speech")"
sleep 0.5
xdotool type --delay 40 "regles"
sleep 0.5
xdotool key Return
holds "$work/target4" "$(printf 'Lisez les r\xc3\xa8gles.')"
# It stays while the clipboard's text is its own, and ends when another
# program takes the clipboard.
kill -0 "$pick_pid" 2>/dev/null || fail "the command ended while owning the clipboard"
printf 'autre' | xclip -i -selection clipboard
wait "$pick_pid" || fail "the command ended with status $?"

store_after="$(cd "$store" && find . -type f -exec md5sum {} + | sort)"
[ "$store_before" = "$store_after" ] || fail "the store changed"
echo "the quick picker pasted, copied and closed as asked"
