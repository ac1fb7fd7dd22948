# Shared by the project's scripts; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "zarno: $*" >&2
    exit 1
}

# install_packages <purpose>...: installs what scripts/packages.txt lists for these purposes and the machine lacks.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this is no Debian system: see scripts/packages.txt and build with CMake"
    local purpose package missing=() as_root=()
    for purpose; do
        for package in $(sed -n "s/^$purpose //p" scripts/packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done
    # The art's build fetches its glyphs with npm. Any npm will do, and Debian's conflicts with some others.
    [[ " $* " != *" play "* ]] || command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install these packages (it takes root or sudo): ${missing[*]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "configuring the $preset build failed"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed"
}
