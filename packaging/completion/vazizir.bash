# bash completion for vazizir: its options and a game directory, and after --restore the runs kept
# in the game directory's backup folder (the directory named before --restore, or the current
# one), then the files of the run named. Only what a restore would take is offered: runs named
# YYYYMMDD-HHMMSS[-NN] and DOS names of the copies, never a folder or a copy that is a link.

# The game directory's backup folder, in whatever letter case it was made; nothing without one.
_vazizir_backup_folder() {
  local entry
  for entry in "$1"/[Vv][Zz][Bb][Aa][Cc][Kk][Uu][Pp]; do
    if [[ -d $entry && ! -L $entry ]]; then
      printf '%s\n' "$entry"
      return
    fi
  done
}

# The runs of a backup folder, one a line.
_vazizir_runs() {
  local entry name
  for entry in "$1"/*; do
    name=${entry##*/}
    if [[ -d $entry && ! -L $entry && $name =~ ^[0-9]{8}-[0-9]{6}(-[0-9]{2})?$ ]]; then
      printf '%s\n' "$name"
    fi
  done
}

# The copies a run's folder holds under DOS names, one a line: not its record nor a copy left
# unfinished, whose names are longer. None of a run that is a link.
_vazizir_run_files() {
  local entry name
  [[ -d $1 && ! -L $1 ]] || return 0
  for entry in "$1"/*; do
    name=${entry##*/}
    if [[ -f $entry && ! -L $entry && $name =~ ^[^.]{1,8}(\.[^.]{1,3})?$ ]]; then
      printf '%s\n' "$name"
    fi
  done
}

_vazizir() {
  local cur=${COMP_WORDS[COMP_CWORD]} word dir=. restore=0 i
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --restore)
        restore=$i
        break
        ;;
      -* | /[Ii] | [Dd][Vv][Qq]) ;;
      *)
        # As the shell will expand it when the command runs.
        # shellcheck disable=SC2088 # the tilde as typed, unexpanded in the word
        [[ $word == '~' || $word == '~/'* ]] && word=$HOME${word#\~}
        [[ -d $word ]] && dir=$word
        ;;
    esac
  done

  COMPREPLY=()
  if ((restore > 0)); then
    local folder
    folder=$(_vazizir_backup_folder "$dir")
    [[ -n $folder ]] || return 0
    if ((COMP_CWORD == restore + 1)); then
      mapfile -t COMPREPLY < <(compgen -W "$(_vazizir_runs "$folder")" -- "$cur")
    else
      local run=${COMP_WORDS[restore + 1]}
      [[ $run =~ ^[0-9]{8}-[0-9]{6}(-[0-9]{2})?$ ]] || return 0
      mapfile -t COMPREPLY < <(compgen -W "$(_vazizir_run_files "$folder/$run")" -- "$cur")
    fi
  elif [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '-I --restore --find --help -h --version' -- "$cur")
  else
    # Directories as directories: a slash after each, names with spaces kept whole.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
  fi
}

complete -F _vazizir vazizir
