# Sourced by play.sh and test.sh: the build's parallelism, JOBS=N from the environment (default:
# every core). Anything but a whole number from 1 up is refused before the build starts.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]{0,3}$ ]]; then
  echo "$(basename "$0"): JOBS must be a whole number from 1 to 9999, not '$jobs'" >&2
  exit 64
fi
