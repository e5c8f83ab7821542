#!/bin/bash
# The floors of the code: each folder of src/ may include only the folders
# beneath it, and each library may link only the libraries of those folders.
# The window (src/app) is the top floor; nothing includes or links it.
set -u
source_dir=${1:?usage: check-floors.sh <source dir>}
cd "$source_dir/src" || exit 1

# folder: the folders its files may include (besides its own).
declare -A allowed=(
    [platform]=""
    [render]="platform/TextCodec.h"
    [store]="platform i18n"
    [find]="platform store render i18n"
    [bbcode]=""
    [editor]="spell fields"
    [prompt]="platform"
    [i18n]="platform"
    [spell]="platform store render i18n"
    [fields]="render"
    [services]="platform store render i18n find spell fields bbcode"
    [pick]="services platform store render i18n find spell fields bbcode"
    [app]="*"
)
# library target: its folder.
declare -A folder_of=(
    [tq_codec]=platform [tq_platform]=platform [tq_x11]=platform [tq_portal]=platform [tq_render]=render
    [tq_store]=store
    [tq_find]=find [tq_bbcode]=bbcode [tq_editor]=editor [tq_prompt]=prompt
    [tq_i18n]=i18n [tq_spell]=spell [tq_fields]=fields [tq_services]=services [tq_pick]=pick [tq_ui]=app
)

faults=0
fault() { echo "floors: $*"; faults=$((faults + 1)); }

may_use() {  # folder, included folder, included path
    local rules=${allowed[$1]}
    [[ $1 == "$2" || $rules == "*" ]] && return 0
    local rule
    for rule in $rules; do
        [[ $rule == "$2" || $rule == "$3" ]] && return 0
    done
    return 1
}

for dir in */; do
    folder=${dir%/}
    if [[ ! -v allowed[$folder] ]]; then
        fault "src/$folder has no floor; declare it in ${BASH_SOURCE[0]##*/}"
        continue
    fi
    while IFS=: read -r file included; do
        target=${included#\#include \"}
        target=${target%\"*}
        [[ $target == */* ]] || continue  # a header of the same folder
        may_use "$folder" "${target%%/*}" "$target" || fault "src/$file includes $target"
    done < <(cd "$folder" && grep -H '^#include "' -- * | sed "s|^|$folder/|")
done

# The two front ends stand side by side: the window's files never include the
# picker, which includes nothing of the window; only main() makes both.
if grep -l '^#include "pick/' app/* | grep -v '^app/main.cpp$'; then
    fault "the window includes the picker"
fi

# The rendering engine stays plain C++.
if grep -ql '^#include <Q' render/*; then
    fault "src/render includes Qt"
fi

# Background work runs on the program's own pools (platform/BackgroundWork),
# given first as "&pool": Qt's global pool is one painting waits for.
while read -r file; do
    fault "src/$file runs work on Qt's global thread pool"
done < <(perl -0ne 'print "$ARGV\n" if /QtConcurrent::\w+\(\s*[^&\s]|globalInstance\s*\(/' -- */*)

# The link graph, from every CMakeLists of the project.
while read -r library linked; do
    [[ -v folder_of[$library] ]] || { fault "library $library has no floor"; continue; }
    for other in $linked; do
        [[ $other == tq_* ]] || continue
        [[ -v folder_of[$other] ]] || { fault "library $other has no floor"; continue; }
        may_use "${folder_of[$library]}" "${folder_of[$other]}" "" || fault "$library links $other"
    done
done < <(cat ../CMakeLists.txt */CMakeLists.txt |
         tr '\n' ' ' | grep -oE 'target_link_libraries\(tq_[a-z0-9_]+[^)]*\)' |
         sed -E 's/target_link_libraries\((tq_[a-z0-9_]+)([^)]*)\)/\1 \2/')

((faults == 0)) && echo "floors: every include and link goes down"
exit $((faults > 0))
