# Debian packages the scripts need. Sourced by run.sh, test.sh and bench.sh.
# What the installed program needs at run time besides the libraries it links: Qt's translations
# for the dialogs it brings and the fonts it shows (the Unicode faces its shared fonts fall back
# on where a shared font's face is missing or cannot draw its text: a fixed-width one and one with the
# Greek letters). The Debian package depends on these (cmake/ZfPackage.cmake reads the list).
ZF_PROGRAM_PACKAGES=(
  qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)
# What building, running, installing and packaging the program needs (run.sh and the README's
# install steps): compiler and build tools, Qt 6, fontconfig, the tools cpack's Debian package
# needs (dpkg-shlibdeps, file), GMP with its C++ classes for exact arithmetic, and the packages
# above.
ZF_RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libgmp-dev
  dpkg-dev file
  "${ZF_PROGRAM_PACKAGES[@]}"
)
# Added for the tests, the fuzz targets and the benchmarks (test.sh, bench.sh): test and
# benchmark libraries, clang's fuzzer runtime, the reference libraries and tools the benchmarks
# and tests compare with, PDF tools, the spreadsheet program for the round trips, the checkers
# of the desktop entry, the software centres' description and the Debian package, and the extra
# fonts a desktop commonly has (the URW base fonts with their symbol face, a Noto mono face), so
# the font tests meet them.
ZF_TEST_PACKAGES=(
  "${ZF_RUN_PACKAGES[@]}"
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libginac-dev primesieve coreutils libgsl-dev
  poppler-utils
  libreoffice-calc-nogui
  desktop-file-utils appstream lintian
  fonts-urw-base35 fonts-noto-mono
)

# Installs the packages of the arguments that are missing, with apt-get: as root, or through
# sudo. Without either it names the missing packages and fails.
zf_ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
      echo "$(basename "$0") needs root or sudo to install these Debian packages: ${missing[*]}" >&2
      echo "Run it as root, or install sudo (and be in its sudoers) or the packages first." >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing Debian packages: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
