# Sourced first by the tests that mount a small file system: the script
# runs again in a mount namespace of its own, so that no mount outlives
# it; skipped (77) where that is refused.
if [ -z "${WELLWERK_OWN_MOUNTS:-}" ]; then
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "SKIP: no mount namespace here"
    exit 77
  fi
  WELLWERK_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
