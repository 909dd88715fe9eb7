# shellcheck shell=bash
# Sourced by the completion tests: game directories under $1 whose backup folders hold what a
# restore takes and what it refuses, and HOME there too.
#   game/VZBACKUP       two runs, with copies, the run's record, a copy left unfinished and a
#                       link among them; a link to a run, a folder not named as a run, a file
#   lower/vzbackup      a run, in a backup folder made in lower case
#   linked/VZBACKUP     a link to game's backup folder, which no restore enters
make_fixture() {
  local root=$1 backups=$1/game/VZBACKUP
  mkdir -p "$backups/20270101-100000" "$backups/20270101-100000-02" "$backups/notarun" \
    "$root/lower/vzbackup/20270103-010101" "$root/linked" "$root/game dir"
  touch "$backups/20270101-100000/PLT001.P" "$backups/20270101-100000/ABC.M" \
    "$backups/20270101-100000/WHAT-WAS-DONE.TXT" "$backups/20270101-100000/UNFINISHED-COPY.TMP" \
    "$backups/20270101-100000-02/XYZ.MT" "$backups/20270102-000000" \
    "$root/lower/vzbackup/20270103-010101/PLT002.P" "$root/gamefile"
  ln -s PLT001.P "$backups/20270101-100000/PLT009.P"
  ln -s 20270101-100000 "$backups/20261231-235959"
  ln -s ../game/VZBACKUP "$root/linked/VZBACKUP"
  export HOME=$root
}
