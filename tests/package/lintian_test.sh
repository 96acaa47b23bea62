#!/usr/bin/env bash
# Makes the Debian package from the build as scripts/package does (CPack) and
# has Debian's own checker look at it: no error and no warning may remain.
# lintian_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  exit 1
fi
deb=$(ls "$out"/airlark_*.deb)
# --fail-on: errors and warnings fail; the tags are printed either way.
lintian --fail-on error,warning --display-info "$deb"
echo "lintian: $(basename "$deb") has no error and no warning"
