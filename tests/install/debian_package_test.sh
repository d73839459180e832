#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it holds the game
# under /usr with /usr/games/quorbital, its libraries as dependencies, no
# maintainer scripts, and none of the player's files.
#
#   debian_package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 0
  fi
done
# shellcheck source=tests/install/scratch_and_failures.sh
source "$(dirname "$0")/scratch_and_failures.sh"

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/quorbital_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no quorbital_*.deb"; exit 1; }
deb="${debs[0]}"

dpkg-deb -c "$deb" | awk '{print $6}' >"$scratch/contents"
app_id=io.github.quorbital.Quorbital
for file in ./usr/games/quorbital ./usr/share/quorbital/DATA/pictures/src00.png ./usr/share/quorbital/DATA/G12.MUS \
  ./usr/share/applications/$app_id.desktop ./usr/share/icons/hicolor/16x16/apps/$app_id.png \
  ./usr/share/icons/hicolor/256x256/apps/$app_id.png ./usr/share/metainfo/$app_id.metainfo.xml \
  ./usr/share/man/man6/quorbital.6.gz; do
  grep -qxF "$file" "$scratch/contents" || fail "the package lacks $file"
done
if grep -E '/dtt\.dat|settings\.ini|^\./usr/local|^\./(home|root|tmp)/' "$scratch/contents"; then
  fail "the package holds a player's file or a wrong place"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quorbital ] || fail "the package is not named quorbital"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libopenmpt0 libpng16-16 libc6; do
  [[ "$depends" == *"$library "* || "$depends" == *"$library," ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -e "$deb" "$scratch/control"
scripts="$(ls "$scratch/control" | grep -vxE 'control|md5sums' || true)"
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
grep -q "^Exec=/usr/games/quorbital$" <(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/applications/$app_id.desktop") ||
  fail "the menu entry does not start /usr/games/quorbital"

[ "$failures" -eq 0 ] || exit 1
echo "debian package: all checks passed"
