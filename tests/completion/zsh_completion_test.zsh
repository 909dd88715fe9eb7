#!/usr/bin/env zsh
# The zsh completion of vazizir on a fixture folder (make_fixture.sh): first loaded as compinit
# loads it from fpath, with the words of the line in words and CURRENT, and what it offers caught
# where it hands it to zsh (compadd, through _wanted, and _files); then a few lines completed by
# zsh's own completion system in an interactive zsh.
#   zsh_completion_test.zsh COMPLETION_FOLDER
emulate -L zsh
setopt pipefail extendedglob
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
expect "the options" $root "--find --help --restore --version -I -h" -
expect "an option that begins so" $root "--version" --ver
expect "directories, by zsh's own completion of them" $root "_files -/" gam

# Through zsh's own completion system as a player meets it: compinit in an interactive zsh on a
# pseudo-terminal, the words typed and Tab, and the line as completion leaves it.
zmodload zsh/zpty
# expect_tab WHAT "TYPED" "THE LINE AFTER TAB"
expect_tab() {
  local what=$1 typed=$2 expected=$3 out= chunk
  zpty vazizir_shell 'zsh -f -i'
  zpty -w vazizir_shell "PS1='>'; fpath=(${(q)fpath[1]} \$fpath); autoload -Uz compinit; compinit -u -D; vazizir() {}; cd ${(q)root}; print READY"
  zpty -w -n vazizir_shell "$typed"$'\t'
  local -i deadline=$(( SECONDS + 30 ))
  while [[ $out != *"$expected"* ]] && (( SECONDS < deadline )); do
    # Without the terminal's escape sequences (the slash after a directory comes in bold).
    zpty -r -t vazizir_shell chunk && out+=${chunk//$'\e['[0-9;?]#[a-zA-Z]} || sleep 0.1
  done
  zpty -d vazizir_shell
  if [[ $out != *"$expected"* ]]; then
    print -r -- "FAIL: $what: '$typed' and Tab: no '$expected' in: ${(V)out}"
    (( failures++ ))
  fi
}
expect_tab "compsys: the one run" "vazizir lower --restore " "vazizir lower --restore 20270103-010101"
expect_tab "compsys: the one copy of a run" "vazizir lower --restore 20270103-010101 P" \
  "vazizir lower --restore 20270103-010101 PLT002.P"
expect_tab "compsys: a game directory" "vazizir low" "vazizir lower/"

if (( failures )); then
  print "$failures failed"
  exit 1
fi
print "all passed"
