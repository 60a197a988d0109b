#!/usr/bin/env bash
# Run on a system where the Debian package is installed: the game program
# and every engine plug-in its plugins.cfg names are there and find all
# their shared libraries. (The engine loads a plug-in "X" as X.so or, as
# Debian's runtime package ships them, X.so.<engine version>.)
set -euo pipefail
CFG=/usr/share/games/flickpit-arena/plugins.cfg
folder=$(sed -n 's/^PluginFolder=//p' "$CFG")
files=(/usr/libexec/flickpit-arena/flickpit)
for plugin in $(sed -n 's/^Plugin=//p' "$CFG"); do
  found=""
  for f in "$folder/$plugin.so" "$folder/$plugin".so.*; do
    [ -e "$f" ] && { found=$f; break; }
  done
  [ -n "$found" ] || { echo "FAIL: no plug-in $plugin in $folder"; exit 1; }
  files+=("$found")
done
for f in "${files[@]}"; do
  [ -e "$f" ] || { echo "FAIL: missing $f"; exit 1; }
  if ldd "$f" | grep "not found"; then echo "FAIL: in $f"; exit 1; fi
done
echo "every library found: ${files[*]}"
