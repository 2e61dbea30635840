#!/usr/bin/env bash
# Usage: build-validator.sh FILE
# Builds Steinberg's VST3 validator from Debian 13's source of the SDK and leaves the program as FILE.
set -euo pipefail
source "$(dirname "$0")/debian-source.sh"

destination=$(realpath -m "$1")
beginFetch "$destination"

downloadDebianSource vst3sdk "$scratch" --tar-only

unpack() {
    mkdir -p "$2"
    tar --extract --strip-components=1 --file "$1" --directory "$2"
}

sdk=$scratch/sdk
unpack "$scratch"/vst3sdk_*.orig.tar.* "$sdk"
for component in base cmake pluginterfaces public-sdk; do
    unpack "$scratch"/vst3sdk_*.orig-"$component".tar.* "$sdk/${component/-/.}"
done

echo "Building the VST3 validator"
if ! {
    cmake -S "$sdk" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSMTG_ENABLE_VSTGUI_SUPPORT=OFF \
        -DSMTG_ENABLE_VST3_PLUGIN_EXAMPLES=OFF -DSMTG_ENABLE_VST3_HOSTING_EXAMPLES=OFF &&
        cmake --build "$scratch/build" --target validator
} >"$scratch/log" 2>&1; then
    cat "$scratch/log" >&2
    exit 1
fi
mv "$scratch/build/bin/Release/validator" "$destination"
