# Sourced by ./play and ./test: the Debian packages that building, playing and testing need.

packages=(
    g++ cmake ninja-build pkgconf clang-format
    libsdl2-dev libsdl2-mixer-dev libfreetype-dev liblua5.4-dev libsimpleini-dev libx11-dev
    xfonts-base 7zip
    libgtest-dev libgmock-dev xvfb libxtst-dev
)

install_missing_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
