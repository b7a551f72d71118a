# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the project's root.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

listed_in() {
    grep -vE '^\s*(#|$)' "$1"
}

# Installs those of the packages listed in the given file that are missing.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(listed_in "$1")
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

# Unpacks the Arm builds of the packages listed in a file into a folder, leaving the system's own packages alone.
unpack_arm64_packages() {
    local wanted root="$PWD/$2" package
    mapfile -t wanted < <(listed_in "$1")
    cmp -s "$1" "$root/unpacked.txt" && return
    mkdir -p "$root/apt/lists/partial"
    local apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o APT::Sandbox::User="$(id -un)"
        -o Dir::State::Lists="$root/apt/lists" -o Dir::State::Status=/dev/null -o Dir::Cache="$root/apt")
    "${apt[@]}" update
    (cd "$root/apt" && "${apt[@]}" download "${wanted[@]}")
    for package in "$root"/apt/*.deb; do dpkg-deb --extract "$package" "$root"; done
    rm -r "$root/apt"
    cp "$1" "$root/unpacked.txt"
}

# Configures and builds a CMake preset; further arguments go to the build.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" "$@"
}
