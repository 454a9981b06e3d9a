# Shared by the scripts: installs what Quillora needs when it is missing, and
# configures and builds the project.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"

# qt6-l10n-tools compiles the catalogs, gettext the desktop's; qt6-translations-l10n
# holds Qt's own. fonts-dejavu-extra has the face the pictures are lettered in.
build_packages=(cmake g++ make qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev fonts-dejavu-core
                fonts-dejavu-extra qt6-l10n-tools qt6-translations-l10n gettext)

# What the CTest suite needs beyond the build. pdftotext reads printed reports
# back; Poppler's other tools and qpdf check the reading's PDF, whose names in
# Chinese need a font that has them (DejaVu Sans, a build package, has Arabic).
test_packages=(poppler-utils qpdf fonts-wqy-microhei)
# lupdate, which checks the translators' template against the sources.
test_packages+=(qt6-l10n-tools)
# The program on a real X server, driven from outside.
test_packages+=(xvfb xdotool x11-utils)
# A screen reader's view of the program: the accessibility bus and a client.
test_packages+=(dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
# A real default printer.
test_packages+=(cups printer-driver-cups-pdf)
# The package's validators, the MIME database builder, the changelog reader
# and the manual page's checker.
test_packages+=(desktop-file-utils appstream shared-mime-info dpkg-dev man-db)

# The LLVM of this Debian release, for the fuzzer's runtimes and the
# sanitizers' symbolizer: 14 on Debian 12, 19 on Debian 13.
llvm_version="$(. /etc/os-release && case "${VERSION_ID:-}" in 12) echo 14 ;; *) echo 19 ;; esac)"
llvm_packages=(clang "libclang-rt-$llvm_version-dev" "llvm-$llvm_version")
llvm_symbolizer="/usr/lib/llvm-$llvm_version/bin/llvm-symbolizer"

# Installs those of the given Debian packages that are not installed yet.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The processor seconds that this script's finished commands took, theirs and
# their children's: on a machine that other work shares, they tell what a step
# costs better than the wall clock does (two cores here).
cpu_seconds() {
    awk -v ticks="$(getconf CLK_TCK)" '{ printf "%d", ($16 + $17) / ticks }' "/proc/$$/stat"
}

# build_quillora <folder> [cmake options...]
build_quillora() {
    local folder="$1"
    shift
    cmake -S "$repo" -B "$folder" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}
