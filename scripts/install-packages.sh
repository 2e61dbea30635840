#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need. Does nothing when all are there.
set -euo pipefail

tools=(build-essential ca-certificates ccache clang-19 clang-format-19 cmake debian-archive-keyring dpkg-dev git
    libclang-rt-19-dev lld-19 llvm-19 ninja-build pkgconf)
libraries=(libasound2-dev libbenchmark-dev libcurl4-openssl-dev libfftw3-dev libflac-dev libfontconfig-dev
    libfreetype-dev libgmock-dev libgtest-dev libjack-jackd2-dev libjpeg-dev libogg-dev libpng-dev libsamplerate0-dev
    libvorbis-dev libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    libxcb1-dev zlib1g-dev)
desktop=(fonts-dejavu-core fonts-lato xdg-utils)
testing=(imagemagick jackd2 openbox x11-utils xauth xdotool xvfb)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of the packages listed in $0 by hand." >&2
    exit 0
fi

missing=()
for package in "${tools[@]}" "${libraries[@]}" "${desktop[@]}" "${testing[@]}"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

asRoot=()
((EUID == 0)) || asRoot=(sudo)

echo "Installing: ${missing[*]}"
"${asRoot[@]}" apt-get update -qq || echo "Some package lists could not be updated; trying with the others." >&2
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
