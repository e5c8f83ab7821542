#!/usr/bin/env bash
# Installs the program into a scratch folder, as a user would for themselves,
# and checks the desktop entry and the metainfo with their validators.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

XDG_DATA_HOME="$scratch/data" cmake --install "$build" --prefix "$scratch/Tessaloquin" >/dev/null
for file in tessaloquin tessaloquin-render langues.ini; do
    test -e "$scratch/Tessaloquin/$file" || { echo "missing from the program folder: $file"; exit 1; }
done
entry="$scratch/data/applications/org.tessaloquin.Tessaloquin.desktop"
grep -qx "Exec=\"$(realpath "$scratch/Tessaloquin")/tessaloquin\"" "$entry" || { echo "Exec does not name the program"; exit 1; }
test -s "$scratch/data/icons/hicolor/scalable/apps/org.tessaloquin.Tessaloquin.svg"
test -s "$scratch/data/icons/hicolor/48x48/apps/org.tessaloquin.Tessaloquin.png"

output="$(desktop-file-validate "$entry" 2>&1)"
[ -z "$output" ] || { echo "$output"; exit 1; }
appstreamcli validate --no-net --pedantic "$scratch/data/metainfo/org.tessaloquin.Tessaloquin.metainfo.xml"
echo "desktop entry and metainfo valid"
