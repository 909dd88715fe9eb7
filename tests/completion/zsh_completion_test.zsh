#!/usr/bin/env zsh
# The zsh completion of vazizir on a fixture folder (make_fixture.sh), loaded as compinit loads it
# from fpath, with the words of the line in words and CURRENT. What it offers is caught where it
# hands it to zsh: compadd (through _wanted) and _files.
#   zsh_completion_test.zsh COMPLETION_FOLDER
emulate -L zsh
setopt pipefail
export LC_ALL=C
here=${0:A:h}
fpath=(${1:A} $fpath)
autoload -Uz _vazizir
source $here/make_fixture.sh
root=$(mktemp -d "${TMPDIR:-/tmp}/vazizir-completion-XXXXXX")
trap 'rm -rf $root' EXIT
make_fixture $root

typeset -a offered
_wanted() { shift 3; "$@" }
compadd() {
  local -a names
  while (( $# )); do
    case $1 in
      -a) names+=( ${(P)2} ); shift 2 ;;
      --) shift; names+=( "$@" ); break ;;
      *) shift ;;
    esac
  done
  # compadd itself keeps the candidates that begin with what is typed.
  offered+=( ${(M)names:#${PREFIX}*} )
}
_files() { offered+=( "_files $*" ) }

integer failures=0
# expect WHAT DIR "EXPECTED CANDIDATES" WORD... : the last word is the one being completed, in DIR.
expect() {
  local what=$1 dir=$2 expected=$3
  shift 3
  local -a words=(vazizir "$@")
  local CURRENT=$#words PREFIX=${words[-1]}
  offered=()
  ( cd $dir && _vazizir; print -r -- ${(j: :)${(o)offered}} ) >$root/got
  local got=$(<$root/got)
  if [[ $got != $expected ]]; then
    print -r -- "FAIL: $what: vazizir $*: got '$got', expected '$expected'"
    (( failures++ ))
  fi
}

game=$root/game
expect "the runs, no link to a run and no other name" $root "20270101-100000 20270101-100000-02" $game --restore ""
expect "the runs that begin so" $root "20270101-100000-02" $game --restore 20270101-100000-
expect "the current directory's runs" $game "20270101-100000 20270101-100000-02" --restore ""
expect "a game directory from the home directory" $root "20270101-100000 20270101-100000-02" "~/game" --restore ""
expect "the game directory among the program's words" $root "20270101-100000 20270101-100000-02" -I $game --restore ""
expect "a backup folder in lower case" $root "20270103-010101" $root/lower --restore ""
expect "a backup folder that is a link" $root "" $root/linked --restore ""
expect "no backup folder" $root "" "$root/game dir" --restore ""
expect "a run's copies: no record, no unfinished copy, no link" $root "ABC.M PLT001.P" \
  $game --restore 20270101-100000 ""
expect "the copies that begin so" $root "PLT001.P" $game --restore 20270101-100000 P
expect "another run's copies" $game "XYZ.MT" --restore 20270101-100000-02 ""
expect "no copies of a link to a run" $root "" $game --restore 20261231-235959 ""
expect "nothing of a path given as the run" $root "" $game --restore ../VZBACKUP/20270101-100000 ""
expect "the options" $root "--help --restore --version -I -h" -
expect "an option that begins so" $root "--version" --ver
expect "directories, by zsh's own completion of them" $root "_files -/" gam

if (( failures )); then
  print "$failures failed"
  exit 1
fi
print "all passed"
