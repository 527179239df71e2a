#!/usr/bin/env bash
# Puts every Debian package the build, the tests and the game need on this
# machine. Does nothing when all of them are already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libx11-dev libtinyxml-dev ruby3.1-dev libstb-dev
  libpng-dev libturbojpeg0-dev
  libgl-dev libgl1-mesa-dri xvfb xauth libxtst-dev openbox fonts-dejavu-core
  clang libclang-rt-14-dev
  libvorbis-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "install-deps: missing Debian packages: ${missing[*]}" >&2
  echo "install-deps: run as root (or: sudo apt-get install ${missing[*]})" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
