#!/usr/bin/env bash
# Builds the Debian package of a build folder and holds it to what a user of
# a Debian machine expects: lintian, desktop-file-validate and appstreamcli
# clean; installed by apt-get, its kavlet-cli answers a puzzle and prints a
# PDF and its dialog starts under Xvfb; purged, it leaves nothing of its own.
#   scripts/package-check.sh [build-folder]
# Needs root (directly or through sudo) for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q)

echo "-- building the package"
rm -f "$build"/kavlet_*.deb
cmake --build "$build" --target package
debs=("$build"/kavlet_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one kavlet_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Depends

scratch=$(mktemp -d "${TMPDIR:-/tmp}/kavlet-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

echo "-- lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "lintian: no errors, no warnings"

echo "-- desktop-file-validate and appstreamcli validate"
dpkg-deb -x "$deb" "$scratch/tree"
desktop-file-validate "$scratch"/tree/usr/share/applications/*.desktop
echo "desktop-file-validate: clean"
appstreamcli validate --no-net "$scratch"/tree/usr/share/metainfo/*.metainfo.xml

# What stands before, to hold the purge to: each folder of the package that
# exists already (shared ones such as /usr/share/icons/hicolor/48x48/apps).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/paths"
while read -r path; do
    [ -e "$path" ] && echo "$path"
done <"$scratch/paths" >"$scratch/before"
if dpkg-query -W -f='${Status}' kavlet 2>/dev/null | grep -q "install ok installed"; then
    echo "kavlet is installed already: purge it first" >&2
    exit 1
fi

echo "-- apt-get install ./$(basename "$deb")"
(cd "$(dirname "$deb")" && "${apt[@]}" install "./$(basename "$deb")")
# A check that fails from here on still takes the package away again.
trap '"${apt[@]}" purge kavlet >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
dpkg-query -W -f='${Package} ${Version} ${Status}\n' kavlet

echo "-- the installed kavlet-cli"
puzzle=..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..
answer=$(echo "$puzzle" | /usr/bin/kavlet-cli check -q)
echo "$answer"
[ "$answer" = "$puzzle	1" ] || { echo "kavlet-cli check gave the wrong answer" >&2; exit 1; }
echo "$puzzle" | /usr/bin/kavlet-cli print -q -o "$scratch/one.pdf"
pdfinfo "$scratch/one.pdf" | grep -E "^(Pages|Page size):"
pdffonts "$scratch/one.pdf"
man -w kavlet-cli kavlet

echo "-- the installed dialog under Xvfb"
mkdir -p "$scratch/home/run" "$scratch/home/runtime"
chmod 700 "$scratch/home/runtime"
# Its history under the scratch folder, its trace file beside run/.
(cd "$scratch/home/run" && XDG_STATE_HOME="$scratch/home/state" XDG_RUNTIME_DIR="$scratch/home/runtime" xvfb-run -a sh -c '
    /usr/bin/kavlet 2>"$0" & pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null; exit 0; fi
    wait "$pid"; echo "kavlet ended by itself with status $?"; exit 1' "$scratch/dialog.err")
if [ -s "$scratch/dialog.err" ]; then
    echo "the dialog wrote on standard error:" && cat "$scratch/dialog.err"
    exit 1
fi
echo "kavlet ran for 3 s under Xvfb"

echo "-- apt-get purge kavlet"
"${apt[@]}" purge kavlet
if dpkg-query -W -f='${Status}' kavlet 2>/dev/null | grep -q "installed"; then
    echo "kavlet is still installed" >&2
    exit 1
fi
left=0
while read -r path; do
    [ -e "$path" ] || continue
    grep -qxF "$path" "$scratch/before" && continue
    echo "left behind: $path" >&2
    left=1
done <"$scratch/paths"
[ $left -eq 0 ] || exit 1
trap 'rm -rf "$scratch"' EXIT
echo "purged: nothing of the package is left (the folders that stood before stay)"
