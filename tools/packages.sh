# The Debian 12 packages that the project needs, and their installation. Sourced by ./play, ./check and .ci/run.

PLAY_PACKAGES=(
    clang-16 mold ccache cmake ninja-build
    qt6-base-dev libqt6opengl6-dev qt6-declarative-dev qt6-declarative-dev-tools libqt6svg6 qt6-qpa-plugins
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml
    qml6-module-qtqml-models qml6-module-qtqml-workerscript
    libgl1-mesa-dri libglm-dev libboost1.81-dev libfmt-dev libsdl2-mixer-dev
    fonts-cantarell fonts-noto-core fonts-noto-cjk
)
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" clang-format-16 libclang-rt-16-dev llvm-16 libgtest-dev libgmock-dev python3 xvfb xauth)
CI_PACKAGES=("${CHECK_PACKAGES[@]}" clang-tidy-16)
# Only for rendering content/audio anew; the game plays the committed files.
AUDIO_PACKAGES=(abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that these packages' equivalents are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# Configures a preset when it is new or has changed, then builds what has changed.
build_preset() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja || CMakePresets.json -nt build/$preset/CMakeCache.txt ]]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    cmake --build "build/$preset" "$@"
}
