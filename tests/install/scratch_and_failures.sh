# Sourced by the install tests: a scratch folder removed at exit, and fail,
# which notes a failure and lets the test go on, so that one run reports
# every failure.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
