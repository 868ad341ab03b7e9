# Shared by ./play and ./check, which source it from the project's root.

# install_packages [--checks]: installs what packages.txt lists and this machine lacks.
install_packages() {
    local last='/^# checks$/' missing=() package
    [[ ${1-} == --checks ]] && last='$'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what the build needs." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" packages.txt | grep -v '^#'); do
        [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the packages that are missing: ${missing[*]}"
    local as_root=() by_hand="as root, run: apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: $by_hand" >&2; exit 1; }
        as_root=(sudo)
    fi
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
        echo "They could not be installed. To try by hand, $by_hand" >&2
        exit 1
    fi
}

# build PRESET TESTS [TARGET...]: TESTS is ON or OFF.
build() {
    local preset=$1 tests=$2
    shift 2
    if ! grep -qs "^KESTOVA_TESTS:BOOL=$tests" "build/$preset/CMakeCache.txt" || [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" -DKESTOVA_TESTS="$tests" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
