#!/usr/bin/env bash
# Every man page has its Russian twin (docs/man/ru/) with the same sections
# and the same options, and every option a program's --help names is in its
# page. man_pages_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
page_options() { sed 's/\\-/-/g' "$1" | options; }
fault=0
for en in "$src"/docs/man/*.1; do
  name=$(basename "$en" .1)
  ru=$src/docs/man/ru/$name.1
  if [ ! -f "$ru" ]; then
    echo "$name: no Russian page" >&2
    fault=1
    continue
  fi
  if ! diff <(page_options "$en") <(page_options "$ru") >&2; then
    echo "$name: the Russian page names other options (< English, > Russian)" >&2
    fault=1
  fi
  [ "$(grep -c '^\.SH' "$en")" = "$(grep -c '^\.SH' "$ru")" ] || { echo "$name: other sections in Russian" >&2; fault=1; }
  program=""
  for candidate in "$build/tools/$name" "$build/app/$name"; do
    [ -x "$candidate" ] && program=$candidate
  done
  [ -n "$program" ] || continue
  missing=$(comm -23 <(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" --help | options) <(page_options "$en"))
  if [ -n "$missing" ]; then
    echo "$name: --help names options its page does not: $missing" >&2
    fault=1
  fi
done
[ $fault -eq 0 ] && echo "man pages: each in English and Russian, with the options the programs take"
exit $fault
