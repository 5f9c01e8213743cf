#!/usr/bin/env bash
# Installs the Debian packages the build needs that are missing; does nothing when all are there.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libbox2d-dev libcurl4-openssl-dev nlohmann-json3-dev libspng-dev libpugixml-dev libstb-dev libfreetype-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev
  libcairo2-dev libvorbis-dev fonts-wqy-microhei
  googletest libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless xvfb xauth
  clang-14 libclang-rt-14-dev zlib1g-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "deps: missing packages (${missing[*]}) and not root, and sudo is not available" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get update -qq; then
  echo "deps: apt-get update failed; cannot install ${missing[*]}" >&2
  exit 1
fi
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "deps: could not install one of: ${missing[*]}" >&2
  echo "deps: check that the package names exist in this system's repositories (apt-cache policy <name>)" >&2
  exit 1
fi
