# Shared by ./test and ./run: installs the Debian packages that are missing.
# As root it uses apt-get directly, otherwise sudo; when neither is possible
# it prints the exact packages to install and stops.

# What building and running the program needs.
KAVLET_RUN_PACKAGES=(cmake g++ make qt6-base-dev zlib1g-dev fonts-dejavu-core)
# What the tests and benchmarks need besides: the test frameworks, the option
# parser of kavlet-cli, the programs the benchmarks time side by side, and
# the tools of the recipes for many machines (ssh, GNU parallel, Slurm),
# poppler's tools that read printed PDFs back, and the package's checkers.
KAVLET_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev qqwing libqqwing-dev pkg-config hyperfine xvfb xauth
    openssh-server openssh-client parallel slurm-wlm munge
    poppler-utils dpkg-dev lintian desktop-file-utils appstream)
KAVLET_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

kavlet_missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

kavlet_install_packages() {
    local missing
    missing=$(kavlet_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if [ "$(id -u)" -eq 0 ]; then
        :
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null || { [ -t 0 ] && command -v sudo >/dev/null 2>&1; }; then
        apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
    else
        echo "Cannot install packages (not root, no sudo). Please install them with:" >&2
        echo "    apt-get install $missing" >&2
        exit 1
    fi
    # shellcheck disable=SC2086
    "${apt[@]}" update -qq && "${apt[@]}" install -y -qq $missing
}

kavlet_jobs() {
    nproc 2>/dev/null || echo 2
}
