# Shared by the checks that run in a clean Debian root (tests/package/clean-install
# and scripts/debian13): becoming root in a private mount namespace, making a
# minimal root of a Debian release once and unpacking it afresh for each run.
#
# The caller sets $cache (where the root's tarball and apt's downloads are
# kept), $work (an empty folder the run may throw away) and $log (where
# debootstrap's and apt's output goes), then calls unpack_root RELEASE, which
# sets $root.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# become_root_in_private_namespace "$@": starts the calling script again as
# root (through sudo for another user) in a mount namespace of its own, so
# that none of its mounts can leak into the machine's, even if it is killed.
# Without root or sudo it says so and ends with 77, a skip.
become_root_in_private_namespace() {
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null; then
            exec sudo --preserve-env=QUILLORA_TEST_CACHE -- "$0" "$@"
        fi
        echo "SKIPPED: $(basename "$0") needs root (chroot, mounts, debootstrap), or sudo to become root"
        exit 77
    fi
    if [[ -z "${QUILLORA_ROOT_NAMESPACE:-}" ]]; then
        export QUILLORA_ROOT_NAMESPACE=1
        exec unshare --mount --propagation private -- "$0" "$@"
    fi
}

# The machine's Debian mirrors (deb822 or one-line sources): all of them, the
# security archive's marked by "security" in its address.
machine_mirrors() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' "$file"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        awk '$1 == "deb" { print ($2 ~ /^\[/ ? $3 : $2) }' /etc/apt/sources.list
    fi
}
debian_mirror() {
    local others
    others="$(machine_mirrors | grep -v security || true)"
    grep -m1 '/debian/\?$' <<<"$others" || head -n1 <<<"$others"
}
security_mirror() { machine_mirrors | grep -m1 'security' || true; }

# make_base_tarball RELEASE TARBALL: a minimal root of that release from the
# machine's mirror, packed.
make_base_tarball() {
    local release="$1" tarball="$2" mirror fresh
    mirror="$(debian_mirror)"
    [[ -n "$mirror" ]] || fail "no Debian mirror in /etc/apt/sources.list*"
    echo "Making a minimal Debian $release root from $mirror (kept in $tarball)"
    mkdir -p "$cache"
    fresh="$(mktemp -d "$cache/debootstrap-XXXXXX")"
    if ! debootstrap --variant=minbase "$release" "$fresh/root" "$mirror" >"$log/debootstrap.log" 2>&1; then
        tail -n 20 "$log/debootstrap.log" >&2
        rm -rf --one-file-system "$fresh"
        fail "debootstrap failed (whole log in $log/debootstrap.log)"
    fi
    tar -C "$fresh/root" -czf "$fresh/root.tar.gz" .
    mv "$fresh/root.tar.gz" "$tarball"
    rm -rf --one-file-system "$fresh"
}

# Unmounts whatever is mounted below $work, deepest first, and removes it;
# never through a mount that is still there into the machine's folders.
remove_work() {
    findmnt -rn -o TARGET | grep -F "$work" | sort -r | while read -r mounted; do
        umount -l "$mounted" 2>/dev/null || true
    done
    rm -rf --one-file-system "$work"
}

# unpack_root RELEASE [tmpfs size]: $root, a fresh copy of the release's
# minimal root in memory (unpacking, installing and throwing it all away are
# quick there), itself a mount point as a booted system's root is, with the
# kernel's file systems, the machine's mirror of that release and apt's
# downloads, which are kept between runs.
unpack_root() {
    local release="$1" size="${2:-3g}"
    local tarball="$cache/$release-minbase.tar.gz"
    [[ -s "$tarball" ]] || make_base_tarball "$release" "$tarball"
    root="$work/root"
    mkdir "$root"
    mount -t tmpfs -o "size=$size,mode=755" tmpfs "$root"
    tar -C "$root" -xzf "$tarball"

    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    chmod 1777 "$root/tmp"
    # Each release its own: apt's autoclean drops what its lists do not offer.
    local archives="$cache/$release-apt-archives" lists="$cache/$release-apt-lists"
    mkdir -p "$archives/partial" "$lists/partial"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mount --bind "$lists" "$root/var/lib/apt/lists"

    # The machine's Debian mirror, with updates and security fixes where the
    # machine has them; no other archive the machine may list.
    rm -f "$root/etc/apt/sources.list"
    {
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$(debian_mirror)" "$release" "$release"
        printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        if [[ -n "$(security_mirror)" ]]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$(security_mirror)" "$release"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        fi
    } >"$root/etc/apt/sources.list.d/debian.sources"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    # A root thrown away after the run needs no sync after every file dpkg writes.
    echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io-for-this-test"
}

# Runs a command as root in $root, with a clean environment.
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
