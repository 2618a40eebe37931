#!/usr/bin/env bash
# check_program.sh <program>: the game program ends with 0 after its main loop, and with 1 and
# the reason on stderr when pre-initialisation finds no application-data folder.
set -u
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

HOME=$home XDG_DATA_HOME= "$program" >/dev/null 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "normal start ended with $status, expected 0"
  exit 1
fi

errors=$(env -u HOME -u XDG_DATA_HOME "$program" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ]; then
  echo "start without an application-data folder ended with $status, expected 1"
  exit 1
fi
if ! grep -q "Start-up failed" <<<"$errors"; then
  echo "no reason on stderr: $errors"
  exit 1
fi
echo "program ends with 0, and with 1 when pre-initialisation fails"
