#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need. Does nothing when all are there.
set -euo pipefail

tools=(build-essential ca-certificates ccache clang-19 clang-format-19 cmake debian-archive-keyring dpkg-dev git
    libclang-rt-19-dev lld-19 llvm-19 ninja-build patch pkgconf)
libraries=(libasound2-dev libbenchmark-dev libcurl4-openssl-dev libfftw3-dev libflac-dev libfontconfig-dev
    libfreetype-dev libgmock-dev libgtest-dev libjack-jackd2-dev libjpeg-dev libogg-dev libpng-dev libsamplerate0-dev
    libvorbis-dev libx11-dev libxcb1-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev
    libxrender-dev zlib1g-dev)
desktop=(fonts-dejavu-core fonts-lato xdg-utils)
testing=(imagemagick jackd2 openbox x11-utils xdotool xvfb)

# From Debian 13 on, JACK's clients that the tests use (jack_lsp, jack_rec) are no longer part of jackd2.
jackClients=jack-example-tools

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system: install the equivalents of the packages listed in $0 by hand." >&2
    exit 0
fi

wanted=("${tools[@]}" "${libraries[@]}" "${desktop[@]}" "${testing[@]}")
# dpkg-query fails for a package that it has never seen, and still lists the others.
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)

missing=()
for package in "${wanted[@]}"; do
    grep -qx "installed $package" <<<"$installed" || missing+=("$package")
done

command -v jack_lsp >/dev/null && needsJackClients=false || needsJackClients=true

((${#missing[@]} > 0)) || $needsJackClients || exit 0

asRoot=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Some of the packages listed in $0 are missing. Install them as root, or install sudo." >&2
        exit 1
    fi
    asRoot=(sudo)
fi

"${asRoot[@]}" apt-get update -qq || echo "Some package lists could not be updated; trying with the others." >&2

# Only now, with fresh lists, can apt tell whether this release has the package.
if $needsJackClients && apt-cache show --no-all-versions "$jackClients" >/dev/null 2>&1; then
    missing+=("$jackClients")
fi

((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
if ! "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
then
    echo "apt-get could not install: ${missing[*]}." >&2
    echo "These are the names in Debian 12 and later; on another release, install their equivalents by hand." >&2
    exit 1
fi
