# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the project's root.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the packages listed in the given file that are missing.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$1")
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Please make sure that you have: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds a CMake preset; further arguments go to the build.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" "$@"
}
