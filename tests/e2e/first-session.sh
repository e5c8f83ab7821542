#!/usr/bin/env bash
# Drives the real program in a real X server, as a new user would on their
# first day, then checks what it left on disk.
build="$1"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/xserver.sh"

start_x_server
# Ж gets a key of its own: typed through a key remapped for the moment, it is
# lost when the program, busy, reads the key after the mapping is undone.
xmodmap -e "keycode 254 = Cyrillic_ZHE"

program="$work/Tessaloquin"
mkdir -p "$program"
cp "$build/tessaloquin" "$build/langues.ini" "$program/"
home="$work/home"; mkdir -p "$home/Bureau"
HOME="$home" USERPROFILE="" "$program/tessaloquin" >"$work/program.log" 2>&1 & pids+=($!)

# Clicks at a point of the main window's client area.
click() { xdotool mousemove --window "$main" "$1" "$2" click "${3:-1}"; sleep 0.4; }
key() { xdotool key --delay 60 "$@"; sleep 0.4; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.4; }
answer_prompt() {
    local prompt; prompt="$(window "$1")"
    xdotool windowactivate --sync "$prompt" 2>/dev/null || true
    type_text "$2"; key Return
}

# The first start asks to choose a forum before the window shows.
notice="$(window "^Tessaloquin$")"
xdotool windowactivate --sync "$notice" 2>/dev/null || true
key Return
main="$(window "Tessaloquin 1.39")"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.5

# Add a forum (the group's first button), then choose it in the list that drops down.
click 416 365
answer_prompt "Nouveau nom" "Support"
key Return
test -d "$program/Canneds/Support" || fail "the forum folder was not made"

# Add a canned speech from the list's menu.
click 60 100 3
key Down Return
answer_prompt "Nouveau nom" "Bienvenue"

# Type a text with a character Windows-1252 cannot hold, then wrap a word in bold.
type_text "Bonjour Ж"
key Return
type_text "gras"
key shift+Home
click 22 342
# Add a subcategory: it takes the text; close the list it drops down.
click 452 16
key Escape

# Switch to English: the language list is the group's last control.
click 540 391
key Home Return
# Close the window as its close box does.
wmctrl -c "Tessaloquin 1.39"
for _ in $(seq 50); do kill -0 "${pids[2]}" 2>/dev/null || break; sleep 0.1; done
kill -0 "${pids[2]}" 2>/dev/null && fail "the program did not end"

forum="$program/Canneds/Support"
expected=$'Bonjour \xd0\x96\r\n[b]gras[/b]'
[ -f "$forum/Bienvenue.txt" ] || fail "Bienvenue.txt missing"
[ "$(cat "$forum/Bienvenue.Bienvenue")" == "$expected" ] || fail "subcategory text: $(od -c "$forum/Bienvenue.Bienvenue")"
settings="$(tr -d '\r' < "$program/configuration.ini")"
grep -qx "Langue=Support" <<<"$settings" || fail "forum not remembered: $settings"
grep -qx "Langue2=English" <<<"$settings" || fail "language not remembered: $settings"
grep -qx "Maximized=0" <<<"$settings" || fail "window state not saved: $settings"
echo "first session: all checks passed"
