#!/usr/bin/env bash
# The bash completion of vazizir on a fixture folder (make_fixture.sh), as bash calls it: the
# words of the line in COMP_WORDS, the one being completed at COMP_CWORD, the answer in COMPREPLY.
#   bash_completion_test.sh COMPLETION_FILE
set -uo pipefail
export LC_ALL=C
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
source "$1"
# shellcheck source=tests/completion/make_fixture.sh disable=SC1091 # found beside this script
source "$here/make_fixture.sh"
root=$(mktemp -d "${TMPDIR:-/tmp}/vazizir-completion-XXXXXX")
trap 'rm -rf "$root"' EXIT
make_fixture "$root"

failures=0
# expect WHAT DIR "EXPECTED CANDIDATES" WORD... : the last word is the one being completed, in DIR.
expect() {
  local what=$1 dir=$2 expected=$3
  shift 3
  COMP_WORDS=(vazizir "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  (cd "$dir" && _vazizir && printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ') >"$root/got"
  local got
  got=$(<"$root/got")
  if [ "${got% }" != "$expected" ]; then
    echo "FAIL: $what: vazizir $*: got '${got% }', expected '$expected'"
    failures=$((failures + 1))
  fi
}

if [ "$(complete -p vazizir)" != "complete -F _vazizir vazizir" ]; then
  echo "FAIL: complete -p vazizir: $(complete -p vazizir 2>&1)"
  failures=$((failures + 1))
fi

game=$root/game
expect "the runs, no link to a run and no other name" "$root" "20270101-100000 20270101-100000-02" "$game" --restore ""
expect "the runs that begin so" "$root" "20270101-100000-02" "$game" --restore 20270101-100000-
expect "the current directory's runs" "$game" "20270101-100000 20270101-100000-02" --restore ""
# shellcheck disable=SC2088 # the word as typed, before the shell expands it
expect "a game directory from the home directory" "$root" "20270101-100000 20270101-100000-02" "~/game" --restore ""
expect "the game directory among the program's words" "$root" "20270101-100000 20270101-100000-02" -I "$game" --restore ""
expect "a backup folder in lower case" "$root" "20270103-010101" "$root/lower" --restore ""
expect "a backup folder that is a link" "$root" "" "$root/linked" --restore ""
expect "no backup folder" "$root" "" "$root/game dir" --restore ""
expect "a run's copies: no record, no unfinished copy, no link" "$root" "ABC.M PLT001.P" \
  "$game" --restore 20270101-100000 ""
expect "the copies that begin so" "$root" "PLT001.P" "$game" --restore 20270101-100000 P
expect "the copies after one already named" "$root" "ABC.M PLT001.P" "$game" --restore 20270101-100000 ABC.M ""
expect "another run's copies" "$game" "XYZ.MT" --restore 20270101-100000-02 ""
expect "no copies of a link to a run" "$root" "" "$game" --restore 20261231-235959 ""
expect "nothing of a path given as the run" "$root" "" "$game" --restore ../VZBACKUP/20270101-100000 ""
expect "the options" "$root" "--find --help --restore --version -I -h" -
expect "an option that begins so" "$root" "--version" --ver
expect "directories only, a name with a space whole" "$root" "game game dir" gam

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
