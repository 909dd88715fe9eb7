#!/usr/bin/env bash
# Checks the packages that tools/package.sh made, as a player uses them: lintian on the Debian
# package, with no error and no warning; the Debian package unpacked into a scratch root
# (dpkg-deb -x, nothing installed) and the archive unpacked in a scratch folder, each's
# vazizir --version, --help and a whole run; the zip unpacked into a fresh folder, its
# vazizir.exe --version and the same whole run under Wine, from that folder, in a Wine prefix
# of its own, with nothing of the build tree on the PATH. A whole run is a player's session in
# tmux on a demo game directory (tools/make_demo.cpp): the pilot Dmitri Downed brought back to
# life and the program left, then the run's backup listed and put back with --restore.
#   tools/check-packages.sh [DIST]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist=$(cd "${1:-$root/dist}" && pwd)
"$root/tools/install-deps.sh" package-checks
version=$(sed -n 's/^project(vazizir VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
deb=$dist/vazizir_${version}_$(dpkg --print-architecture).deb
archive=$dist/vazizir-$version-linux-$(uname -m).tar.gz
zip=$dist/vazizir-$version-win64.zip

# The demo's maker: the one the test tree has built, or a tree of the demo's own, as tools/demo.sh has it.
maker=$root/build/tools/vazizir-make-demo
if [ ! -x "$maker" ]; then
  "$root/tools/build.sh" "$root/build-demo" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DVAZIZIR_DEMO=ON -DVAZIZIR_WERROR=OFF -- vazizir-make-demo
  maker=$root/build-demo/tools/vazizir-make-demo
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vazizir-packages-XXXXXX")
socket=vazizir-packages-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
# The programs see only the system's own commands.
plain_path=/usr/local/bin:/usr/bin:/bin

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls the pane until it shows the text (or, as wait_for_no, no longer shows it); the deadline is
# only for a run that has hung.
wait_for() {
  local text=$1 want=${2:-shown} deadline=$((SECONDS + 120)) shown
  while :; do
    shown=no
    tmux -L "$socket" capture-pane -p -t check | grep -qF -- "$text" && shown=shown
    [ "$shown" = "$want" ] && return
    [ "$SECONDS" -lt "$deadline" ] || fail "$label: '$text' not $want on the screen:
$(tmux -L "$socket" capture-pane -p -t check)"
    sleep 0.2
  done
}
wait_for_no() { wait_for "$1" no; }

# whole_run LABEL GAME DIR_AS_GIVEN WORKDIR COMMAND...: the session in an 80 x 25 tmux pane, the
# game's directory named as DIR_AS_GIVEN, then its restore; COMMAND is the companion.
whole_run() {
  label=$1
  local game=$2 given=$3 workdir=$4
  shift 4
  rm -rf "$game"
  "$maker" "$game"
  cp "$game/PLT004.P" "$scratch/PLT004.P.before"
  printf '%q ' "$@" "$given" >"$scratch/command"
  tmux -L "$socket" -f /dev/null new-session -d -s check -x 80 -y 25 -c "$workdir" \
    "env PATH=$plain_path LANG=C.UTF-8 sh -c '$(cat "$scratch/command"); echo \$? >$scratch/status'; sleep 600"
  rm -f "$scratch/status"
  wait_for "Main Menu"
  tmux -L "$socket" send-keys -t check Enter
  wait_for "Dmitri Downed"
  # Sorted by name, the nameless pilot first: Dmitri is the sixth.
  tmux -L "$socket" send-keys -t check Down Down Down Down Down Enter
  wait_for "Cheat pilot Dmitri Downed"
  tmux -L "$socket" send-keys -t check Enter
  wait_for "Your pilot is back alive"
  # Back to the list, then to the main menu, then the end.
  tmux -L "$socket" send-keys -t check Enter
  wait_for_no "Your pilot is back alive"
  tmux -L "$socket" send-keys -t check Escape
  wait_for_no "Select a pilot"
  # The main menu drops the keys typed while the list dissolves, which no text on the screen
  # marks the end of: Esc again until the run ends (at the main menu it does nothing else).
  local deadline=$((SECONDS + 120))
  until [ -s "$scratch/status" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$label: the run did not end:
$(tmux -L "$socket" capture-pane -p -t check)"
    tmux -L "$socket" send-keys -t check Escape
    sleep 1
  done
  tmux -L "$socket" kill-server
  [ "$(cat "$scratch/status")" = 0 ] || fail "$label: the run ended with $(cat "$scratch/status")"
  cmp -s "$game/PLT004.P" "$scratch/PLT004.P.before" && fail "$label: the pilot was not brought back"

  local runs=("$game"/VZBACKUP/*)
  if [ ${#runs[@]} != 1 ] || [ ! -f "${runs[0]}/PLT004.P" ]; then
    fail "$label: no run kept with the pilot's copy: ${runs[*]}"
  fi
  local run=${runs[0]##*/}
  (cd "$workdir" && env PATH=$plain_path "$@" "$given" --restore) >"$scratch/out" 2>&1 ||
    fail "$label: --restore: $(cat "$scratch/out")"
  grep -qF "$run" "$scratch/out" || fail "$label: --restore lists no run $run: $(cat "$scratch/out")"
  (cd "$workdir" && env PATH=$plain_path "$@" "$given" --restore "$run") >"$scratch/out" 2>&1 ||
    fail "$label: --restore $run: $(cat "$scratch/out")"
  cmp -s "$game/PLT004.P" "$scratch/PLT004.P.before" || fail "$label: --restore $run did not put the pilot back"
  echo "$label: a whole run and its restore"
}

# version_and_help LABEL COMMAND...
version_and_help() {
  local label=$1
  shift
  [ "$(env PATH=$plain_path "$@" --version)" = "vazizir $version" ] || fail "$label: --version: $("$@" --version 2>&1)"
  env PATH=$plain_path "$@" --help | grep -q '^Usage: vazizir' || fail "$label: --help: $("$@" --help 2>&1)"
  echo "$label: --version and --help"
}

echo "== lintian on ${deb##*/}"
lintian --allow-root --fail-on error,warning "$deb"

echo "== ${deb##*/} unpacked"
dpkg-deb -x "$deb" "$scratch/deb"
version_and_help deb "$scratch/deb/usr/bin/vazizir"
whole_run deb "$scratch/game-deb" "$scratch/game-deb" "$scratch" "$scratch/deb/usr/bin/vazizir"

echo "== ${archive##*/} unpacked"
mkdir "$scratch/archive"
tar -xzf "$archive" -C "$scratch/archive"
unpacked=$scratch/archive/${archive##*/}
unpacked=${unpacked%.tar.gz}
version_and_help archive "$unpacked/bin/vazizir"
whole_run archive "$scratch/game-archive" "$scratch/game-archive" "$scratch" "$unpacked/bin/vazizir"

echo "== ${zip##*/} unpacked, under Wine"
mkdir "$scratch/zip"
unzip -q "$zip" -d "$scratch/zip"
windows=$scratch/zip/${zip##*/}
windows=${windows%.zip}
for file in vazizir.exe vazizir-main.exe README.txt README.md LICENSE.txt; do
  [ -f "$windows/$file" ] || fail "zip: no $file in $(ls "$windows")"
done
if ! grep -q $'\r$' "$windows/README.txt" || grep -q $'[^\r]$' "$windows/README.txt"; then
  fail "zip: README.txt has lines without CRLF"
fi
export WINEPREFIX=$scratch/wine-prefix WINEDEBUG=-all
wineboot --init >/dev/null 2>&1
cd "$windows"
[ "$(env PATH=$plain_path wine vazizir.exe --version | tr -d '\r')" = "vazizir $version" ] || fail "zip: vazizir.exe --version"
echo "zip: --version"
whole_run zip "$scratch/game-zip" "Z:${scratch//\//\\}\\game-zip" "$windows" wine vazizir.exe
