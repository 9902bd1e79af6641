# What ./play, ./test and .ci/run share. They set $root before they source it.

build_packages=(
    g++ cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libglm-dev libbullet-dev libyaml-dev libtinygltf-dev libfreetype-dev libunistring-dev
    libcli11-dev libfmt-dev libgtest-dev libgmock-dev
    fonts-inter fonts-dejavu-core librsvg2-bin sox libsox-fmt-base
)
test_packages=(xvfb xauth xdotool)

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        [[ -f $root/build/build.ninja ]] || echo "You need what Debian packages as: $*" >&2
        return 0
    fi

    local package missing=() as_root=()
    for package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run this as root first: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One source that cannot be reached fails the update, though the others may have all we need.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" --target "$@" >&2
}

# run_tests FOLDER [CTEST ARGUMENT...]
run_tests() {
    local folder=$root/$1
    shift
    CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} \
        ctest --test-dir "$folder" --output-on-failure --no-tests=error "$@"
}
