# Sourced by the setup scripts. install_missing_packages PACKAGE... installs, with
# apt-get (as root or through sudo), those of the Debian packages named that are not
# installed yet; when all are, it asks apt nothing.
install_missing_packages() {
  local pkg missing=() sudo=""
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
