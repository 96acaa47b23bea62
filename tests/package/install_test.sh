#!/usr/bin/env bash
# Installs the build into a temporary root as the package does, checks that
# every file is there, and runs the installed programs: their versions, the
# window's screenshot flight in English on the offscreen platform, and a
# short airlark-trace flight that must give the build's rows byte for byte.
# install_test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\.||') | "$src/packaging/check-files" "$src" "$build"

bin=$root/usr/bin
# Each program's --version: its name and number, then the licence.
check_version() {
  local name=$1 out
  shift
  out=$("$@" --version)
  [ "$(head -n 1 <<<"$out")" = "$name $version" ] || { echo "$name --version is wrong: $out" >&2; exit 1; }
  grep -q 'GPL-3.0-or-later' <<<"$out" || { echo "$name --version names no licence" >&2; exit 1; }
}
check_version airlark-trace "$bin/airlark-trace"
[ -x "$bin/airlark-analyse" ] && check_version airlark-analyse "$bin/airlark-analyse"
check_version Airlark env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/airlark"

QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$root/config XDG_RUNTIME_DIR=$root \
  "$bin/airlark" --lang en --screenshot "$root/window.png"
[ -s "$root/window.png" ] || { echo "the installed airlark drew no window" >&2; exit 1; }

script='0 Button1
0 ScrollBar5 -50
150 ScrollBar6 6
300 CheckBox4 1
400 RadioButton1
'
if ! cmp <("$bin/airlark-trace" --ticks 500 - <<<"$script") <("$build/tools/airlark-trace" --ticks 500 - <<<"$script"); then
  echo "the installed airlark-trace flies other rows than the build's" >&2
  exit 1
fi
# The installed Python module, when built, flies the same rows.
site=$root/usr/lib/python3/dist-packages
if compgen -G "$site/airlark.*.so" >/dev/null; then
  if ! cmp <(PYTHONPATH=$site /usr/bin/python3 -c 'import sys, airlark
sys.stdout.write("".join(r + "\n" for r in airlark.fly(sys.stdin.read(), 500, rows="trace")))' <<<"$script") \
           <("$build/tools/airlark-trace" --ticks 500 - <<<"$script"); then
    echo "the installed Python module flies other rows than the build's airlark-trace" >&2
    exit 1
  fi
fi
echo "installed programs: versions, the window, and a 500-tick flight as built"
