# Shared by ./run and ./test: the packages each needs, their installation and
# the build of one folder. Sourced; each function returns non-zero on failure.

# What building and running the programs takes.
program_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland libnuspell-dev
                  libxcb1-dev libxcb-xtest0-dev libxcb-keysyms1-dev
                  hunspell-fr hunspell-es hunspell-en-us hunspell-en-gb qt6-translations-l10n)
# What the tests, the benchmarks, the sanitizer build and the Debian package
# take besides.
test_packages=(ccache libbenchmark-dev clang libclang-rt-14-dev xvfb xdotool openbox wmctrl x11-utils
               x11-xserver-utils x11-xkb-utils weston desktop-file-utils appstream dpkg-dev file lintian xterm xclip
               dbus sway wtype wl-clipboard jq libwayland-dev libwayland-bin wayland-protocols
               qt6-base-private-dev)

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs those of the packages given that are missing: with apt-get as root,
# otherwise by printing the line to run.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some packages are missing. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null || {
        echo "apt-get could not install: ${missing[*]}" >&2
        return 1
    }
}

# Configures the build folder given with the options that follow, then builds it.
build_into() {
    local folder="$1"
    shift
    cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$folder" -j"$(nproc)"
}
