#!/bin/sh
# Runs one test program (or its test listing) in the sanitizer build.
# LeakSanitizer's stop-the-world tracer now and then crashes by itself at
# exit, after the tests have passed and before a single leak is looked at
# ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error").
# Such a run says nothing about our code, so it is run once more. Leak reports
# and every other failure stand as they are.
errors=$(mktemp) || exit 1
trap 'rm -f "$errors"' EXIT
"$@" 2>"$errors"
status=$?
if [ "$status" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
  cat "$errors" >&2
  echo "rerun_after_tracer_crash: the leak checker itself crashed; running once more" >&2
  "$@"
  exit $?
fi
cat "$errors" >&2
exit "$status"
