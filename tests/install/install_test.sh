#!/usr/bin/env bash
# Checks the installed program.
#   install_test.sh install BUILD WORK HOOK   installs BUILD into a prefix under WORK, moves the
#       prefix, checks its files, the library the loader resolves, the desktop entry, and starts
#       the installed program offscreen with HOOK preloaded (tests/install/InstallHook.cpp).
#   install_test.sh deb BUILD WORK            makes the Debian package of BUILD in WORK and checks
#       its files, its version, its settings file, its dependencies, its description for software
#       centres, the hardening of the build and of its binaries, that lintian reports nothing, not
#       even information, and that an upgrade keeps the settings the administrator changed.
#   install_test.sh version WORK              checks the package versions that commits, changed
#       sources and sources without git give (cmake/ZfPackageVersion.cmake).
#   install_test.sh packages WORK             checks that scripts/packages.sh, run by a user
#       without root and without sudo, names the missing packages and fails.
set -euo pipefail
mode=$1
source=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = packages ]; then
  work=$2
  rm -rf "$work"
  mkdir -p "$work"
  # A PATH with the tools the function uses and no sudo, and a copy of the script every user
  # can read.
  tools=$(mktemp -d)
  trap 'rm -rf "$tools"' EXIT
  for t in bash dpkg-query grep id basename; do ln -s "$(command -v "$t")" "$tools/$t"; done
  cp "$source/scripts/packages.sh" "$tools/packages.sh"
  chmod 755 "$tools"
  as_user=()
  [ "$(id -u)" -eq 0 ] && as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
  cd "$tools"
  if env -i PATH="$tools" "${as_user[@]}" bash -c \
       'source ./packages.sh && zf_ensure_packages bash zf-no-such-package' \
       > "$work/out" 2>&1 < /dev/null; then
    cat "$work/out"; fail "zf_ensure_packages succeeded without root and sudo"
  fi
  cat "$work/out"
  grep -q "needs root or sudo to install these Debian packages: zf-no-such-package\$" "$work/out" ||
    fail "no word on root or sudo"
  if grep -q "command not found" "$work/out"; then fail "it ran a command that is not there"; fi
  exit 0
fi

if [ "$mode" = version ]; then
  work=$2
  rm -rf "$work"
  mkdir -p "$work"
  # The version and changelog of the sources in folder $1, written into folder $2; prints the
  # version.
  version_of() {
    mkdir -p "$2"
    cmake -DSOURCE="$1" -DOUT="$2" -DPROGRAM_VERSION=8.2.0 -DMAINTAINER="The Team <team@example.org>" \
      -DCHANGELOG="$source/data/debian/changelog.in" -P "$source/cmake/ZfPackageVersion.cmake" ||
      fail "ZfPackageVersion.cmake on $1"
    head -n 1 "$2/package-version"
  }
  newer() { dpkg --compare-versions "$1" gt "$2" || fail "$1 is not newer than $2"; }
  # Sources without git: the time of the build, here the one SOURCE_DATE_EPOCH gives.
  mkdir -p "$work/plain"
  v=$(SOURCE_DATE_EPOCH=1797607812 version_of "$work/plain" "$work/out-plain")
  [ "$v" = 8.2.0+build20261218.153012 ] || fail "version without git: $v"
  head -n 1 "$work/out-plain/changelog" | grep -qxF "zifferon ($v) stable; urgency=medium" ||
    fail "changelog: $(head -n 1 "$work/out-plain/changelog")"
  if ! command -v git > /dev/null; then
    echo "git is not installed: the versions of commits are not checked"
    exit 0
  fi
  # Two commits a day apart, then a change not committed yet.
  repo=$work/repo
  mkdir -p "$repo"
  g() { git -C "$repo" -c user.name=Test -c user.email=test@example.org "$@" > /dev/null; }
  g init -q
  echo one > "$repo/file"
  g add file
  GIT_COMMITTER_DATE="2026-12-18T15:30:12Z" g commit -q -m one
  first=$(version_of "$repo" "$work/out1")
  hash=$(git -C "$repo" log -1 --format=%h --abbrev=7)
  [ "$first" = "8.2.0+git20261218.153012.$hash" ] || fail "version of the first commit: $first"
  grep -qxF " -- The Team <team@example.org>  Fri, 18 Dec 2026 15:30:12 +0000" "$work/out1/changelog" ||
    fail "changelog: $(cat "$work/out1/changelog")"
  echo two > "$repo/file"
  GIT_COMMITTER_DATE="2026-12-19T09:00:00Z" g commit -q -a -m two
  second=$(version_of "$repo" "$work/out2")
  newer "$second" "$first"
  echo three > "$repo/file"
  # The seconds from the commit to the build: a build a minute later is newer again.
  committed=$(git -C "$repo" log -1 --format=%ct)
  changed=$(SOURCE_DATE_EPOCH=$((committed + 3600)) version_of "$repo" "$work/out3")
  echo "$changed" | grep -Eqx "8\.2\.0\+git20261219\.090000\.[0-9a-f]{7,}\.dirty3600" ||
    fail "version of changed sources: $changed"
  newer "$changed" "$second"
  later=$(SOURCE_DATE_EPOCH=$((committed + 3660)) version_of "$repo" "$work/out4")
  newer "$later" "$changed"
  echo "Versions: $first < $second < $changed < $later; without git $v"
  exit 0
fi

build=$2 work=$3
rm -rf "$work"
mkdir -p "$work/logs"

# Every file an installation holds, relative to its prefix, sorted.
expected_files() {
  {
    printf '%s\n' bin/zifferon lib/zifferon/libZFCALC32.so share/applications/zifferon.desktop \
      share/icons/hicolor/scalable/apps/zifferon.svg share/metainfo/org.zifferon.zifferon.metainfo.xml \
      share/man/man1/zifferon.1 share/zifferon/DEMO.DAT share/zifferon/ZF82.INI
    for size in 16 22 24 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x$size/apps/zifferon.png"
    done
    (cd "$build/bin" && find help -type f | sed 's|^|share/zifferon/|')
  } | LC_ALL=C sort
}
expected_files > "$work/logs/expected"
for lang in de en fr; do
  grep -qx "share/zifferon/help/$lang/index.html" "$work/logs/expected" ||
    fail "the build has no help contents page for $lang"
done

if [ "$mode" = deb ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/logs/cpack" 2>&1 ||
    { cat "$work/logs/cpack"; fail "cpack"; }
  debs=("$work"/zifferon_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no package: $(ls "$work")"
  deb=${debs[0]}
  # The files: those of an installation under /usr, with the manual page compressed, the
  # copyright file and changelog, and the settings file in /etc.
  {
    sed 's|^|usr/|; s|^usr/share/man/man1/zifferon\.1$|&.gz|' "$work/logs/expected"
    printf '%s\n' etc/zifferon/ZF82.INI usr/share/doc/zifferon/copyright usr/share/doc/zifferon/changelog.gz \
      usr/share/lintian/overrides/zifferon
  } | LC_ALL=C sort > "$work/logs/expected.deb"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort \
    > "$work/logs/files"
  diff "$work/logs/expected.deb" "$work/logs/files" || fail "the package's files differ (< expected, > packaged)"
  [ "$(dpkg-deb -f "$deb" Package)" = zifferon ] || fail "package name"
  # The package's version is the one the build wrote (the program's version and the commit's),
  # and so is its changelog's; the program keeps its own version.
  program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  version=$(dpkg-deb -f "$deb" Version)
  [ "$version" = "$(head -n 1 "$build/debian/package-version")" ] || fail "package version $version"
  echo "$version" | grep -Eqx "$(echo "$program_version" | sed 's/\./\\./g')\+(git[0-9]{8}\.[0-9]{6}\.[0-9a-f]{7,}(\.dirty[0-9]+)?|build[0-9]{8}\.[0-9]{6})" ||
    fail "package version $version does not follow the program's $program_version"
  dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^@ >]+\.[^@ >]+>$' || fail "maintainer address"

  # The settings for all users are a conffile in /etc, as shipped in data/, which the program
  # folder reaches through a link; no maintainer script (so no ldconfig call).
  dpkg-deb -x "$deb" "$work/root"
  dpkg-deb -e "$deb" "$work/control"
  [ "$(ls "$work/control" | tr '\n' ' ')" = "conffiles control md5sums " ] ||
    fail "control files: $(ls "$work/control")"
  [ "$(cat "$work/control/conffiles")" = /etc/zifferon/ZF82.INI ] || fail "conffiles: $(cat "$work/control/conffiles")"
  cmp "$source/data/ZF82.INI" "$work/root/etc/zifferon/ZF82.INI" || fail "the settings in /etc"
  [ "$(readlink "$work/root/usr/share/zifferon/ZF82.INI")" = /etc/zifferon/ZF82.INI ] ||
    fail "the program folder's settings file is no link to /etc/zifferon/ZF82.INI"
  # The program finds its private library in /usr/lib/zifferon.
  readelf -d "$work/root/usr/bin/zifferon" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib/zifferon\]' || fail "run path"

  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' > "$work/logs/depends"
  source "$source/scripts/packages.sh"
  for p in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 libc6 "${ZF_PROGRAM_PACKAGES[@]}"; do
    grep -qxF "$p" "$work/logs/depends" || fail "Depends lacks $p"
  done
  if grep -q -- '-dev$' "$work/logs/depends"; then fail "Depends names a development package"; fi

  # Software centres: the description validates, with the desktop entry and icon it names.
  appstreamcli validate-tree --no-net --explain "$work/root" > "$work/logs/appstream" 2>&1 ||
    { cat "$work/logs/appstream"; fail "appstreamcli validate-tree"; }
  desktop-file-validate "$work/root/usr/share/applications/zifferon.desktop" || fail "desktop entry"

  # Built with the distribution's hardening. Every compile command of the build carries the
  # flags that harden the code, as dpkg-buildflags gives them with every hardening feature on
  # (the C library's checked calls, fortify, wherever the command optimises; whether a checked
  # call remains is the optimiser's affair: where it can prove a size it needs no check). The
  # binaries are position-independent, their relocations made read-only (relro) and all bound at
  # start (now), and the program has the stack protector.
  hardening=(-fstack-protector-strong -Werror=format-security)
  fortify=-D_FORTIFY_SOURCE=2
  if command -v dpkg-buildflags > /dev/null; then
    hardening=()
    for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) \
                $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS); do
      case $flag in
        -D_FORTIFY_SOURCE=*) fortify=$flag ;;
        -fstack-protector*|-fstack-clash-protection|-fcf-protection*|-Werror=format-security) hardening+=("$flag") ;;
      esac
    done
  fi
  [ -f "$build/compile_commands.json" ] || fail "the build lists no compile commands"
  grep '"command":' "$build/compile_commands.json" > "$work/logs/commands"
  [ -s "$work/logs/commands" ] || fail "the build lists no compile commands"
  for flag in "${hardening[@]}"; do
    if grep -vqF -- " $flag " "$work/logs/commands"; then fail "a compile command lacks $flag"; fi
  done
  grep -E -- ' -O([1-3sgz]|fast) ' "$work/logs/commands" > "$work/logs/optimised" || true
  [ -s "$work/logs/optimised" ] || [ "$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")" = Debug ] ||
    fail "the build optimises nothing"
  if [ -s "$work/logs/optimised" ] && grep -vqF -- " $fortify " "$work/logs/optimised"; then
    fail "an optimising compile command lacks $fortify"
  fi
  for elf in usr/bin/zifferon usr/lib/zifferon/libZFCALC32.so; do
    readelf -hW "$work/root/$elf" | grep -Eq 'Type: +DYN' || fail "$elf: not position-independent"
    readelf -lW "$work/root/$elf" | grep -q GNU_RELRO || fail "$elf: relocations not read-only (relro)"
    readelf -dW "$work/root/$elf" | grep -Eq '\(BIND_NOW\)|\(FLAGS_1\).* NOW' || fail "$elf: not bound at start (now)"
  done
  readelf -dW "$work/root/usr/bin/zifferon" | grep -Eq '\(FLAGS_1\).* PIE' || fail "the program is no position-independent executable"
  readelf --dyn-syms -W "$work/root/usr/bin/zifferon" > "$work/logs/symbols"
  grep -Eq ' __stack_chk_fail(@|$)' "$work/logs/symbols" || fail "the program has no stack protector"

  # Nothing at all to report, informational tags included; the package's overrides name what is
  # meant as it is (the help pages the program shows itself).
  [ -f "$work/root/usr/share/lintian/overrides/zifferon" ] || fail "no lintian overrides"
  # (Its own remarks, such as that it runs as root, are no tags.)
  lintian -I --fail-on error,warning,info "$deb" > "$work/logs/lintian" 2>&1 ||
    { cat "$work/logs/lintian"; fail "lintian reports tags"; }
  ! grep -Eq '^[A-Z]: ' "$work/logs/lintian" || { cat "$work/logs/lintian"; fail "lintian reports tags"; }

  # An upgrade keeps the settings the administrator changed: dpkg installs the package into an
  # empty root, the settings file there is edited, then the package of the next build (the same
  # files under a newer version) is installed over it, without a question.
  target=$work/dpkg-root
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
  : > "$target/var/lib/dpkg/status"
  : > "$target/var/lib/dpkg/available"
  into_root() { dpkg --root="$target" --force-depends --force-not-root -i "$1" < /dev/null > "$work/logs/dpkg" 2>&1; }
  into_root "$deb" || { cat "$work/logs/dpkg"; fail "dpkg does not install the package"; }
  conffile=$target/etc/zifferon/ZF82.INI
  printf '[grid]\r\nprintsize=3\r\n' >> "$conffile"
  cp "$conffile" "$work/logs/edited.ini"
  next=$version.1
  dpkg --compare-versions "$next" gt "$version" || fail "$next is not newer than $version"
  dpkg-deb -R "$deb" "$work/next"
  sed -i "s/^Version: .*/Version: $next/" "$work/next/DEBIAN/control"
  dpkg-deb --root-owner-group -Znone -b "$work/next" "$work/next.deb" > /dev/null
  into_root "$work/next.deb" || { cat "$work/logs/dpkg"; fail "dpkg does not upgrade the package"; }
  [ "$(dpkg-query --admindir="$target/var/lib/dpkg" -W -f='${Version}' zifferon)" = "$next" ] || fail "not upgraded to $next"
  cmp "$work/logs/edited.ini" "$conffile" || fail "the upgrade changed the edited settings file"
  [ "$(readlink "$target/usr/share/zifferon/ZF82.INI")" = /etc/zifferon/ZF82.INI ] || fail "the upgrade broke the settings link"
  if ls "$target/etc/zifferon" | grep -v '^ZF82\.INI$'; then fail "the upgrade left files beside the settings"; fi

  rm -rf "$work/_CPack_Packages" "$work/root" "$work/next" "$work/next.deb" "$target"
  echo "The package holds every file, keeps its settings in /etc, is hardened, passes lintian and upgrades keeping edited settings."
  exit 0
fi

hook=$4
cmake --install "$build" --prefix "$work/first" > "$work/logs/install" || fail "cmake --install"
mv "$work/first" "$work/prefix"  # the installed tree keeps working where it is moved
p=$work/prefix

(cd "$p" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$work/logs/files"
diff "$work/logs/expected" "$work/logs/files" || fail "the installed files differ (< expected, > installed)"
for size in 16 22 24 32 48 64 128 256; do
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od --endian=big -An -tu4 -j16 -N8 "$p/share/icons/hicolor/${size}x$size/apps/zifferon.png" | tr -s ' ')
  [ "$dims" = " $size $size" ] || fail "icon of size $size is$dims"
done
desktop-file-validate "$p/share/applications/zifferon.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$p/share/metainfo/org.zifferon.zifferon.metainfo.xml" ||
  fail "AppStream description"

# The loader finds the program's library in the moved prefix through the relative run path.
readelf -d "$p/bin/zifferon" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib/zifferon\]' || fail "run path"
ldd "$p/bin/zifferon" > "$work/logs/ldd"
library=$(awk '$1 == "libZFCALC32.so" {print $3}' "$work/logs/ldd")
[ -n "$library" ] && [ "$(realpath "$library")" = "$(realpath "$p/lib/zifferon/libZFCALC32.so")" ] ||
  { cat "$work/logs/ldd"; fail "libZFCALC32.so is not resolved from the prefix"; }

# A start as a user whose home, data, configuration, cache and run-time folders lie in WORK.
# Every file and folder there but the logs and the data folder, files with size and time. The
# toolkit's file dialog keeps its last folder in the user's configuration (QtProject.conf).
home=$work/home
mkdir -p "$home/.config" "$work/cwd" "$work/run"
chmod 700 "$work/run"
snapshot() {
  (cd "$work" && find . \( -path ./logs -o -path ./data -o -path ./home/.config/QtProject.conf \) -prune \
     -o \( -type d -printf '%p/\n' \) -o -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
}
snapshot > "$work/logs/before"
# A sanitized build needs its runtime loaded before the hook.
preload=$(awk '/libasan/ {print $3}' "$work/logs/ldd")
(
  cd "$work/cwd"
  HOME=$home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen \
    ZF_HOOK_SHEET=MDrei2 ZF_HOOK_LOAD="$p/share/zifferon/DEMO.DAT" \
    timeout -k 10 120 env LD_PRELOAD="${preload:+$preload }$hook" "$p/bin/zifferon" \
    > "$work/logs/run" 2> "$work/logs/run.err"
) || { status=$?; cat "$work/logs/run" "$work/logs/run.err"; fail "the installed program exited with $status"; }
snapshot > "$work/logs/after"
diff "$work/logs/before" "$work/logs/after" || fail "the program wrote outside its user data folder"
if find "$work/data" ! -type d | grep -vx "$work/data/zifferon/DEMO.DAT"; then
  fail "unexpected files in the data folder"
fi
cmp "$p/share/zifferon/DEMO.DAT" "$work/data/zifferon/DEMO.DAT" || fail "demonstration file not copied"

cat "$work/logs/run"
grep '^HOOK ' "$work/logs/run" > "$work/logs/hook"
cat > "$work/logs/hook.expected" <<EOT
HOOK application icon 16 22 24 32 48 64 128 256
HOOK window icon 16 22 24 32 48 64 128 256
HOOK dialog folder $work/data/zifferon
HOOK field 6
HOOK field 8
HOOK field 30
HOOK help $p/share/zifferon/help/de/index.html
HOOK done
EOT
diff "$work/logs/hook.expected" "$work/logs/hook" || fail "the installed program's run differs (< expected, > shown)"
rm -rf "$p"
echo "The installed program runs from its moved prefix."
