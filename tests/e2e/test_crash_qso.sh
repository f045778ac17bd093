#!/usr/bin/env bash
# The crash loop over a QSO entry: wellwerk killed at every write and every
# flush of logfile.dat and log.idx.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

source "$(dirname "$0")/crash_qso_hooks.sh"
source "$(dirname "$0")/crash_loop.sh"
crash_loop qq1ab qq2cd
finish
