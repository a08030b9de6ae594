# Debian packages the scripts need. Sourced by run.sh, test.sh and bench.sh.
# What building and running the program needs (run.sh): compiler and build tools, Qt 6 with its
# translations for the dialogs it brings, fontconfig and the fonts the program shows.
ZF_RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libfontconfig-dev
  fonts-liberation fonts-dejavu-core
)
# Added for the tests, the fuzz targets and the benchmarks (test.sh, bench.sh): test and
# benchmark libraries, clang's fuzzer runtime, the reference libraries and tools the benchmarks
# and tests compare with, PDF tools and the spreadsheet program for the round trips, and the extra
# fonts a desktop commonly has (the URW base fonts with their symbol face, a Noto mono face), so
# the font tests meet them.
ZF_TEST_PACKAGES=(
  "${ZF_RUN_PACKAGES[@]}"
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libginac-dev primesieve coreutils libgsl-dev
  poppler-utils
  libreoffice-calc-nogui
  desktop-file-utils dpkg-dev file
  fonts-urw-base35 fonts-noto-mono
)

# Installs the packages of the arguments that are missing, with apt-get (as root or via sudo).
zf_ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
