#!/usr/bin/env bash
# Measures the CPU time vazizir-main uses while its main menu waits 5 seconds for a key, in a
# real terminal (tmux). Usage: tools/measure_idle_cpu.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program="${1:-$root/build}/vazizir-main"
work=$(mktemp -d)
socket="vazizir-idle-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work" \
  "LANG=C.UTF-8 exec '$program' \"\$(printf '\\377')\" -I"
sleep 1
pid=$(tmux -L "$socket" display -p '#{pane_pid}')
before=$(awk '{print $1}' "/proc/$pid/schedstat")
sleep 5
after=$(awk '{print $1}' "/proc/$pid/schedstat")
used=$(( (after - before) / 1000000 ))
echo "CPU while the main menu waits 5 s: ${used} ms ($(( used * 100 / 5000 )).$(( used * 1000 / 5000 % 10 ))% of the wall time)"
