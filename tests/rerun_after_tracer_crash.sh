#!/bin/sh
# Runs one test program (or its test listing) in the sanitizer build.
# LeakSanitizer's stop-the-world tracer now and then crashes by itself at
# exit, after the tests have passed and before a single leak is looked at
# ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error").
# On a loaded machine it can do so five times in a row. Such a run says
# nothing about our code, so it is run again after a second's pause, up to
# ten times in all. Leak reports and every other failure stand as they are.
errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
attempt=1
while :; do
  "$@" 2>"$errors"
  status=$?
  cat "$errors" >&2
  if [ "$status" -eq 0 ] || [ "$attempt" -ge 10 ] ||
     ! grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
    exit "$status"
  fi
  echo "rerun_after_tracer_crash: the leak checker itself crashed; running again" >&2
  sleep 1
  attempt=$((attempt + 1))
done
