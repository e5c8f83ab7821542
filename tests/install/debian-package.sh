#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it with lintian;
# then unpacks it into a scratch root that an ordinary user cannot write, as
# /usr is, and starts the program from its menu entry as that user with a
# fresh home: the settings and the store must land in the home's XDG folders.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
chmod 755 "$work"
pid=""
cleanup() {
    [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/program.log" ] && cat "$work/program.log" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/package/tessaloquin_*.deb)
deb="${debs[0]}"

# Errors fail the test; the warnings kept are listed, with why, in docs/developers.md.
lintian --fail-on error --no-tag-display-limit "$deb" 2>/dev/null || fail "lintian found errors"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 qt6-wayland; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "$package is not a dependency: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
app_id=org.tessaloquin.Tessaloquin
for file in usr/bin/tessaloquin usr/bin/tessaloquin-render usr/bin/tessaloquin-pick usr/share/tessaloquin/langues.ini \
            "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            "usr/share/icons/hicolor/48x48/apps/$app_id.png" usr/share/doc/tessaloquin/copyright; do
    test -s "$root/$file" || fail "missing from the package: $file"
done

home="$work/home"
mkdir -m 700 "$home" "$work/runtime"
chown nobody:nogroup "$home" "$work/runtime"
# A command, not a function, so that a program started in the background is the
# process that $! names.
as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups
         env -i HOME="$home" XDG_RUNTIME_DIR="$work/runtime" PATH="$root/usr/bin:/usr/bin:/bin"
         QT_QPA_PLATFORM=offscreen)
! "${as_user[@]}" test -w "$root/usr/bin" || fail "the user can write the unpacked root"
command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")"
snapshot() { find "$root" -printf '%p %s %m %u %T@\n' | sort; }
before="$(snapshot)"

settings="$home/.config/tessaloquin/configuration.ini"
store="$home/.local/share/tessaloquin/Canneds"
setting() { tr -d '\r' 2>/dev/null <"$settings" | sed -n "s/^$1=//p"; }
# Waits for the program to write a setting, or to end.
wait_for_setting() {
    for _ in $(seq 100); do
        [ -n "$(setting "$1")" ] && return
        kill -0 "$pid" 2>/dev/null || fail "the program ended during start-up"
        sleep 0.1
    done
    fail "start-up did not write $1"
}

# The first start makes the settings and the store, then asks for a forum in a
# box that only a user can close, before the window listens for signals.
"${as_user[@]}" sh -c "exec $command" >"$work/program.log" 2>&1 &
pid=$!
wait_for_setting Langue2
[ "$(setting Canneds)" == "$store/" ] || fail "the store is not in the data folder: $(setting Canneds)"
test -d "$store" || fail "the store was not made"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

# With a forum chosen, a second start opens the window; a termination signal
# closes it like the close box, which writes the window's state.
# Edited as the user, who owns the file.
"${as_user[@]}" sh -c "mkdir '$store/Support' && sed -i '/^Profile=/d' '$settings' && printf 'Langue=Support\r\n' >>'$settings'"
"${as_user[@]}" sh -c "exec $command" >"$work/program.log" 2>&1 &
pid=$!
wait_for_setting Profile
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -n "$(setting Width)" ] && [ "$(setting Langue)" == "Support" ] || fail "close did not write the settings"

[ "$(snapshot)" == "$before" ] || fail "the program wrote under the unpacked root"
echo "package: built, lint-free, and runs from its menu entry with the user's files in their XDG folders"
