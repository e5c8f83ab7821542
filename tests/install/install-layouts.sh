#!/usr/bin/env bash
# Installs the build both ways into scratch folders, as a packager and as a
# user would, and checks the trees, the desktop entries and the metainfo.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
app_id=org.tessaloquin.Tessaloquin
sizes=(16 32 48 64 128 256)

# The menu entry under a data folder starts the program with `exec`; its icons
# and metainfo sit beside it, and the validators accept both files.
check_desktop_files() {
    local data="$1" exec="$2"
    local entry="$data/applications/$app_id.desktop"
    grep -qxF "Exec=$exec" "$entry" || fail "$entry: $(grep '^Exec=' "$entry")"
    test -s "$data/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon under $data"
    for size in "${sizes[@]}"; do
        test -s "$data/icons/hicolor/${size}x$size/apps/$app_id.png" || fail "no $size pixel icon under $data"
    done
    local output
    output="$(desktop-file-validate "$entry" 2>&1)"
    [ -z "$output" ] || fail "$output"
    appstreamcli validate --no-net --pedantic "$data/metainfo/$app_id.metainfo.xml" >/dev/null ||
        fail "metainfo: $(appstreamcli validate --no-net --pedantic "$data/metainfo/$app_id.metainfo.xml")"
}

# The standard tree, and nothing for the installing user.
prefix="$scratch/prefix"
XDG_DATA_HOME="$scratch/user" HOME="$scratch/home" cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(bin/tessaloquin bin/tessaloquin-render bin/tessaloquin-pick share/tessaloquin/langues.ini
          "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$app_id.svg"
          share/doc/tessaloquin/copyright share/doc/tessaloquin/changelog.gz
          share/man/man1/tessaloquin.1.gz share/man/man1/tessaloquin-render.1.gz
          share/man/man1/tessaloquin-pick.1.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done
tree="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
[ "$tree" == "$wanted" ] || fail "standard tree differs:"$'\n'"$(diff <(echo "$wanted") <(echo "$tree"))"
[ ! -e "$scratch/user" ] && [ ! -e "$scratch/home" ] || fail "the standard install wrote into the user's folders"
check_desktop_files "$prefix/share" tessaloquin
! grep -q '^Path=' "$prefix/share/applications/$app_id.desktop" || fail "the standard entry names a working folder"

# The portable folder, added to the installing user's menu.
folder="$scratch/Tessaloquin"
XDG_DATA_HOME="$scratch/user" cmake --install "$build" --component portable --prefix "$folder" >/dev/null
[ "$(cd "$folder" && ls -A)" == $'langues.ini\ntessaloquin\ntessaloquin-pick\ntessaloquin-render' ] ||
    fail "portable folder holds: $(ls -A "$folder")"
check_desktop_files "$scratch/user" "\"$(realpath "$folder")/tessaloquin\""
grep -qxF "Path=$(realpath "$folder")" "$scratch/user/applications/$app_id.desktop" ||
    fail "the portable entry does not start in the program folder"
echo "both install layouts are complete, their entries and metainfo valid"
