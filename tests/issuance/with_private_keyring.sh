#!/bin/sh
# Runs a test program against a Secret Service of its own: a private session bus
# (dbus-run-session) with a fresh keyring in a temporary home, so the user's own keyring
# is never touched. Usage: dbus-run-session -- with_private_keyring.sh PROGRAM [ARGS...]
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
unset QM73_DEALER_CONFIG_DIR
printf 'test-keyring' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
"$@"
