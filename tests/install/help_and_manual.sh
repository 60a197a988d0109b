#!/usr/bin/env bash
# The installed launcher's command line and the manual page, installed
# into a scratch prefix:
#   1. a table of command lines: --help prints the usage on stdout and
#      ends with 0, --version prints "flickpit-arena <the project's
#      version>", a wrong option or word gets the reason and the usage on
#      stderr and ends with 2; none of them opens a window (each must end
#      by itself within the bound, with a display there) or makes the
#      player's folder;
#   2. the manual page flickpit-arena(6) is compressed as Debian wants it
#      (gzip -9, no name, no time stamp), renders with `man -l` and groff
#      tells no warning (-ww);
#   3. the manual page and --help name the same options.
# Usage: help_and_manual.sh <build folder>
source "$(dirname "$0")/common.sh"
BUILD="${1:?build folder}"

PREFIX="$SCRATCH/prefix"
install_into "$BUILD" "$PREFIX"
LAUNCHER="$PREFIX/games/flickpit-arena"
MANPAGE="$PREFIX/share/man/man6/flickpit-arena.6.gz"
export HOME="$SCRATCH/home" XDG_DATA_HOME="$SCRATCH/xdg"
ELSEWHERE="$SCRATCH/elsewhere"
mkdir -p "$HOME" "$ELSEWHERE"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$VERSION" ] || fail "no project version in $BUILD/CMakeCache.txt"

# 1. Command lines: the arguments, the exit code, and what stdout and
# stderr begin with ("" for nothing at all).
USAGE="Usage: flickpit-arena [OPTION]"
cases=(
  "--help|0|$USAGE|"
  "--version|0|flickpit-arena $VERSION|"
  "--help --bogus|0|$USAGE|"
  "--bogus|2||flickpit-arena: unknown option '--bogus'"
  "-h|2||flickpit-arena: unknown option '-h'"
  "--version=2|2||flickpit-arena: option '--version' takes no argument"
  "play|2||flickpit-arena: unexpected argument 'play'"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args code out err <<<"$c"
  read -r -a argv <<<"$args"
  GAME_BOUND=30 start_in "$ELSEWHERE" "$LAUNCHER" "${argv[@]}"
  wait_exit 20
  stop_game   # its watchdog
  [ "$EXIT_CODE" = "$code" ] || fail "$args: exit code $EXIT_CODE, expected $code"
  for stream in out err; do
    want=${!stream}
    file="$SCRATCH/std$stream"
    if [ -z "$want" ]; then
      [ ! -s "$file" ] || fail "$args: std$stream is not empty: $(head -n 3 "$file")"
    else
      [ "$(head -n 1 "$file")" = "$want" ] || fail "$args: std$stream begins '$(head -n 1 "$file")', expected '$want'"
    fi
  done
  [ "$code" != 2 ] || grep -qxF "$USAGE" "$SCRATCH/stderr" || fail "$args: no usage on stderr"
  [ ! -e "$XDG_DATA_HOME" ] || fail "$args: the player's folder was made"
  [ -z "$(ls -A "$ELSEWHERE")" ] || fail "$args: a file was written where the launcher was started"
  [ "$args" = --help ] && cp "$SCRATCH/stdout" "$SCRATCH/help"
  echo "$args: exit code $code, $(wc -l <"$SCRATCH/stdout") lines on stdout, $(wc -l <"$SCRATCH/stderr") on stderr"
done

# 2. The manual page.
[ -f "$MANPAGE" ] || fail "no manual page $MANPAGE"
# gzip's header: flags (byte 4) without a name, no time stamp (bytes 5-8),
# and 2 in byte 9 for the strongest compression.
header=$(od -An -tx1 -N10 "$MANPAGE" | tr -d ' \n')
[ "${header:6:10}" = 0000000000 ] || fail "the manual page's gzip header holds a name or a time ($header): gzip -n"
[ "${header:16:2}" = 02 ] || fail "the manual page is not compressed with gzip -9 ($header)"
zcat "$MANPAGE" | LC_ALL=C.UTF-8 groff -man -ww -Tutf8 -z >"$SCRATCH/groff.log" 2>&1
[ ! -s "$SCRATCH/groff.log" ] || { cat "$SCRATCH/groff.log"; fail "groff -ww warns about the manual page"; }
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$MANPAGE" >/dev/null 2>"$SCRATCH/man.log"
[ ! -s "$SCRATCH/man.log" ] || { cat "$SCRATCH/man.log"; fail "man -l warns about the manual page"; }
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$MANPAGE" 2>&1 | col -b >"$SCRATCH/manual.txt"
head -n 3 "$SCRATCH/manual.txt" | grep -q 'FLICKPIT-ARENA(6)' || fail "man -l does not show flickpit-arena(6)"
grep -q "Flickpit Arena $VERSION" "$SCRATCH/manual.txt" || fail "the manual page does not carry version $VERSION"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'HOW TO PLAY' 'KEYS AND MOUSE' FILES ENVIRONMENT 'EXIT STATUS'; do
  grep -qx "$section" "$SCRATCH/manual.txt" || fail "the manual page has no section $section"
done
echo "manual page: gzip -9n, renders without a warning, $(wc -l <"$SCRATCH/manual.txt") lines"

# 3. The same options in both: those the help lists ("  --name ...") and
# those the manual's OPTIONS section describes (an option at the start of
# a line there).
sed -n 's/^  \(--[a-z-]*\).*/\1/p' "$SCRATCH/help" | sort -u >"$SCRATCH/help.options"
sed -n '/^OPTIONS$/,/^[A-Z]/p' "$SCRATCH/manual.txt" | sed -n 's/^ *\(--[a-z-]*\).*/\1/p' | sort -u \
  >"$SCRATCH/manual.options"
[ -s "$SCRATCH/help.options" ] || fail "--help lists no option"
diff "$SCRATCH/help.options" "$SCRATCH/manual.options" \
  || fail "--help (<) and the manual page (>) name different options"
echo "PASS: --help, --version and wrong options as the manual says; options: $(tr '\n' ' ' <"$SCRATCH/help.options")"

# 4. Both tell every way to play: two players on one computer, against the
# computer and over the network (a reader of --help or of the manual's
# name line alone must not think the game is for two players only).
for where in help manual.txt; do
  for way in "two players" "against the computer" "over the network"; do
    tr '\n' ' ' <"$SCRATCH/$where" | tr -s ' ' | grep -qi "$way" || fail "$where does not say '$way'"
  done
done
zcat "$MANPAGE" | sed -n '/^[.]SH NAME$/{n;p}' | grep -q "computer.*network" \
  || fail "the manual's NAME line does not name the computer and the network"
echo "--help and the manual page tell two players, the computer and the network"
