#!/usr/bin/env bash
# CPU time of wellwerk while it waits in the main menu for 10 s under tmux.
# Usage: bench/menu_cpu.sh path/to/wellwerk
source "$(dirname "$0")/lib.sh"
shows "Bitte Ihre Wahl"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
echo "main menu: ${percent}% of one core over 10 s"
below_one_percent "$percent"
