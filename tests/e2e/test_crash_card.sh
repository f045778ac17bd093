#!/usr/bin/env bash
# The crash loop over a card entry: wellwerk killed at every write and every
# flush of datei.dat and datei.idx.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

source "$(dirname "$0")/crash_card_hooks.sh"
source "$(dirname "$0")/crash_loop.sh"
crash_loop dl1abc dk9zz
finish
