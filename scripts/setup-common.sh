# Shared by scripts/run and scripts/test: installs what Quillora needs to build
# (and, with QUILLORA_TEST_TOOLS=1, to test) when it is missing, then
# configures and builds the project in build/.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev fonts-dejavu-core)
if [[ "${QUILLORA_TEST_TOOLS:-0}" == 1 ]]; then
    packages+=(poppler-utils)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
