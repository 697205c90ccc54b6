#!/usr/bin/env bash
# The counter's installer under Wine, run silently as an IT person would.
#   install: installs an older version, then this one over it; every file of the list is
#     in the program's folder as the build made it, the Start menu has 彩瑤星, and the list
#     of installed programs has one 彩瑤星 of this version and publisher.
#   uninstall: puts a marker in the configuration folder and removes the program; its
#     folder, the Start menu entry and the list's entry are gone, and the marker is still
#     there. The prefix's configuration folder is left as it was found (other tests
#     expect none).
#
# installer.sh install|uninstall FOLDER INSTALLED_FILES MSI VERSION [OLDER_MSI OLDER_VERSION]
#   FOLDER: the program's folder's name under Program Files.
#   INSTALLED_FILES: lines of a path below the program's folder, a tab, the build's file.
#   (WINEPREFIX as the build sets it)
set -euo pipefail

step=$1 folder=$2 installed_files=$3 msi=$4 version=$5 older_msi=${6:-} older_version=${7:-}
title=彩瑤星 publisher=qm73
wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "installer: $*" >&2
  exit 1
}

unix_path() { "$wine64" winepath -u "$1" 2>/dev/null; }
windows_variable() { "$wine64" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
program_dir=$(unix_path "C:\\Program Files\\$folder")
config_dir=$(unix_path "$(windows_variable APPDATA)\\com.qm73.dealer")
marker=$config_dir/installer-test-marker
# A per-machine install puts its entry in the common Start menu on Windows; Wine puts it in
# the user's.
start_menu_entries() {
  local menu
  for menu in "$(windows_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs" \
    "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"; do
    ls -d "$(unix_path "$menu")/$title.lnk" 2>/dev/null || true
  done
}

msiexec() {
  "$wine64" msiexec "$@" /qn >"$work/msiexec" 2>&1 || fail "msiexec $* ended with $?: $(cat "$work/msiexec")"
}

# The entries of the list of installed programs named 彩瑤星, one line each:
# "DisplayVersion Publisher".
installed_entries() {
  "$wine64" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "$work/uninstall.reg" /y \
    >/dev/null 2>&1 || fail "the list of installed programs could not be read"
  iconv -f UTF-16 -t UTF-8 "$work/uninstall.reg" | tr -d '\r' | awk -v title="$title" '
    function flush() { if (name == "\"" title "\"") print version, publisher; name = version = publisher = "" }
    /^\[/ { flush() }
    /^"DisplayName"=/ { name = substr($0, 15) }
    /^"DisplayVersion"=/ { version = substr($0, 18) }
    /^"Publisher"=/ { publisher = substr($0, 13) }
    END { flush() }' | tr -d '"'
}

install() {
  # What an earlier run may have left: this version, or the older one.
  "$wine64" msiexec /x "$msi" /qn >/dev/null 2>&1 || true
  "$wine64" msiexec /x "$older_msi" /qn >/dev/null 2>&1 || true

  msiexec /i "$older_msi"
  [ "$(installed_entries)" = "$older_version $publisher" ] ||
    fail "the older version is not listed alone: $(installed_entries)"
  msiexec /i "$msi"

  local path build_file
  while IFS=$'\t' read -r path build_file; do
    cmp -s "$program_dir/$path" "$build_file" || fail "$path is not in $program_dir as the build made it"
  done <"$installed_files"
  local entry
  entry=$(start_menu_entries)
  [ -n "$entry" ] || fail "no Start menu entry $title.lnk"
  # The shortcut names the installed program (a .lnk holds its target's path).
  grep -aqF "C:\\Program Files\\$folder\\qm73-dealer.exe" "$entry" || fail "$entry does not start the installed program"
  [ "$(installed_entries)" = "$version $publisher" ] ||
    fail "the list of installed programs has not one $title $version by $publisher: $(installed_entries)"
  echo "installer: $version replaced $older_version in $program_dir, with $entry"
}

uninstall() {
  # The marker goes, and the folder if this made it, however the test ends.
  made_config_dir=""
  [ -d "$config_dir" ] || made_config_dir=yes
  trap 'rm -rf "$work" "$marker"; [ -z "$made_config_dir" ] || rmdir "$config_dir"' EXIT
  mkdir -p "$config_dir"
  echo "the counter's own" >"$marker"
  msiexec /x "$msi"
  [ ! -e "$program_dir" ] || fail "$program_dir is left: $(find "$program_dir")"
  [ -z "$(start_menu_entries)" ] || fail "the Start menu entry is left: $(start_menu_entries)"
  [ -z "$(installed_entries)" ] || fail "the list of installed programs still has $title: $(installed_entries)"
  grep -qx "the counter's own" "$marker" 2>/dev/null || fail "the configuration folder lost $marker"
  echo "installer: removed from $program_dir; $config_dir kept"
}

case $step in
install | uninstall) "$step" ;;
*) fail "no step $step" ;;
esac
