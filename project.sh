#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian 12 machine.
#   ./project.sh run [mosaic|lineup|rootcalc|relay]   build and start one program
#   ./project.sh test                                  build and run every test, also sanitized
# Installs only the Debian packages that are missing, and rebuilds only what changed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="$here/build"

packages=(
  g++ make cmake
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  xvfb xdotool imagemagick libx11-dev
)

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

configure_and_build() { # folder, extra CMake options
  local folder=$1
  shift
  [ -f "$folder/CMakeCache.txt" ] || cmake -S "$here" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$folder" --parallel "$(nproc)"
}

run_tests() { # folder
  ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" --timeout 300
}

usage() { sed -n '2,5p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2; }

case "${1:-}" in
  run)
    program=${2:-mosaic}
    case "$program" in mosaic|lineup|rootcalc|relay) ;; *) usage ;; esac
    install_missing
    configure_and_build "$build"
    cd "$build/$program"
    exec "./$program"
    ;;
  test)
    # Every test twice: as built for use, and under AddressSanitizer and UndefinedBehaviorSanitizer.
    install_missing
    configure_and_build "$build"
    configure_and_build "$build-sanitize" -DSANITIZE=ON
    status=0
    run_tests "$build" || status=1
    run_tests "$build-sanitize" || status=1
    exit $status
    ;;
  *) usage ;;
esac
