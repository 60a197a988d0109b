#!/usr/bin/env bash
# Debian's package checker on the .deb that cpack builds: no error and no
# warning. The informational and pedantic tags are shown, not failed on;
# docs/install-layout.md says why each of those that stay is there, and
# this test names any it does not list. lintian's checks read only the
# package and the data lintian ships (its AppStream check runs with no
# network), so none is turned off.
# Usage: lintian.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"
NOTES="$(dirname "$0")/../../docs/install-layout.md"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
build_deb "$BUILD"

lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 \
  "$DEB" >"$SCRATCH/lintian.out" 2>"$SCRATCH/lintian.err"
status=$?
cat "$SCRATCH/lintian.out"
# Its own trouble (not the package's) shows on stderr, beside the notice
# that it runs as root.
grep -v 'running with root privileges is not recommended' "$SCRATCH/lintian.err" >&2
grep -q '^[EW]: ' "$SCRATCH/lintian.out" && fail "lintian tells errors or warnings (E:, W: above)"
[ "$status" = 0 ] || fail "lintian ended with $status"

tags=$(sed -n 's/^[IP]: [^ ]*: \([^ ]*\).*/\1/p' "$SCRATCH/lintian.out" | sort -u)
for tag in $tags; do
  grep -qF "\`$tag\`" "$NOTES" || echo "NOTE: $tag is not explained in docs/install-layout.md"
done
echo "PASS: $(basename "$DEB"): no error, no warning; $(echo $tags | wc -w) informational or pedantic tags"
