#!/usr/bin/env bash
# Installs the Debian packages that the project needs and that are missing. Further packages may be named as arguments.
set -euo pipefail

packages=(
    g++ make cmake ninja-build ccache git clang-format
    libgtest-dev libgmock-dev locales
    libegl-dev libgl-dev libopengl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev fonts-dejavu-core libmeshoptimizer-dev
    qt6-base-dev qt6-qpa-plugins
    xvfb xauth xdotool pkgconf
    "$@"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that it has the like of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
