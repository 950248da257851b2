# Sourced by the other scripts: moves to the top of the project and defines what they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages <Debian package>...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null) == *'ok installed' ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure <preset> [<cmake option>...]
configure() {
    install_packages g++ cmake ninja-build libsqlite3-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
    cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build <preset> [<cmake option>...]
build() {
    configure "$@"
    cmake --build --preset "$1"
}

# make_locale <language_TERRITORY>: compiles that UTF-8 locale below build/, for this script and what it starts.
make_locale() {
    install_packages locales
    export LOCPATH=$PWD/build/locales
    mkdir -p "$LOCPATH"
    [[ -d $LOCPATH/$1.UTF-8 ]] || localedef --inputfile="$1" --charmap=UTF-8 "$LOCPATH/$1.UTF-8"
}
