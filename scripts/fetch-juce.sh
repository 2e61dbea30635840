#!/usr/bin/env bash
# Usage: fetch-juce.sh FOLDER
# Unpacks Debian 13's source of JUCE 8 as FOLDER. Debian 12's own package is JUCE 7.
set -euo pipefail
source "$(dirname "$0")/debian-source.sh"

destination=$(realpath -m "$1")
beginFetch "$destination"

downloadDebianSource juce "$scratch"
dpkg-source -q --no-check --extract "$scratch"/juce_*.dsc "$scratch/juce"
mv "$scratch/juce" "$destination"
