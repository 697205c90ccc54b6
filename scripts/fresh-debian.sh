#!/usr/bin/env bash
# For maintainers, not CI: tries the README's two commands as a newcomer would, on a fresh
# Debian of the release named (bookworm, trixie, ...). Builds a minimal root of it with
# debootstrap from this machine's Debian mirror, clones this checkout's commit into it,
# and there, as a user with sudo, runs scripts/test.sh and then scripts/run.sh with no
# display, stopped once its development server answers. Prints how long each step took.
#   sudo scripts/fresh-debian.sh SUITE
# FRESH_DEBIAN_DIR chooses where the root is made (default /var/tmp); FRESH_DEBIAN_KEEP=1
# keeps the root afterwards. CI is passed on (CI=true: warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?"which Debian release? e.g. $0 trixie"}
if [ "$(id -u)" -ne 0 ]; then
  echo "debootstrap and chroot need root: sudo $0 $suite" >&2
  exit 1
fi
command -v debootstrap >/dev/null || scripts/install-debian-packages.sh debootstrap

root=$(mktemp -d "${FRESH_DEBIAN_DIR:-/var/tmp}/qm73-fresh-$suite.XXXXXX")
chmod 0755 "$root"  # it is the newcomer's /
user=newcomer
mounts=()

# Processes left in the root (a keyring or bus daemon of a test) hold its mounts; each is
# ended by its id, found by the root it runs in.
end_root_processes() {
  local link pid
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
}

# Every mount is undone, the last first, whatever failed before.
clean_up() {
  end_root_processes
  rm -f "$root.debootstrap.log"
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
  done
  if findmnt -rn -o TARGET | grep -q "^$root"; then
    echo "Still mounted under $root; it is left in place." >&2
  elif [ "${FRESH_DEBIAN_KEEP:-}" = 1 ]; then
    echo "The root is kept: $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap clean_up EXIT

# mount_in_root TARGET MOUNT-ARGUMENTS...
mount_in_root() {
  mount "${@:2}" "$1"
  mounts+=("$1")
}

step_started=0
start_step() {
  step_started=$SECONDS
  echo "== $1"
}
step_times=()
end_step() { step_times+=("$1: $((SECONDS - step_started)) s"); }

start_step "debootstrap $suite (minbase, git, ca-certificates, sudo)"
debootstrap --variant=minbase --include=git,ca-certificates,sudo "$suite" "$root" "$(scripts/debian-mirror.sh)" \
  >"$root.debootstrap.log" 2>&1 || { cat "$root.debootstrap.log" >&2; exit 1; }
end_step debootstrap

# debootstrap made the device nodes; the kernel's file systems and a pseudo-terminal and
# shared-memory space of the root's own are mounted over them, none of the host's.
mount_in_root "$root/proc" -t proc proc
mount_in_root "$root/sys" -t sysfs sysfs
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount_in_root "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in_root "$root/dev/ptmx" --bind "$root/dev/pts/ptmx"
mount_in_root "$root/dev/shm" -t tmpfs -o mode=1777 tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The host name shared with this machine resolves, as an installed system's does (sudo
# asks for it).
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost ip6-loopback\n' "$(hostname)" \
  >"$root/etc/hosts"
# Certificate authorities this machine added to its own (a gateway that re-signs TLS, as
# here) are added to the root's, so it reaches the registries as its host does.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null 2>&1
fi

chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"
echo "Cloning $(git log -1 --format='%h %s')"
git clone -q "$PWD" "$root/home/$user/qm73"
chroot "$root" chown -R "$user:$user" "/home/$user/qm73"

# A login of the newcomer's: a clean environment; the command given runs in the clone.
newcomer=(chroot "$root" /usr/bin/env -i HOME="/home/$user" USER="$user" LOGNAME="$user" SHELL=/bin/bash
  PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 CI="${CI:-}" /usr/sbin/runuser -u "$user" -- bash -c)

start_step "scripts/test.sh"
"${newcomer[@]}" 'cd ~/qm73 && scripts/test.sh' </dev/null
end_step scripts/test.sh

# With no display, scripts/run.sh starts the development server: it is asked for the home
# page, then run.sh and everything it started are ended together (their own session).
read -r -d '' headless_run <<'RUN' || true
cd ~/qm73
setsid scripts/run.sh >~/run.log 2>&1 &
run=$!
answered() { curl -fsS http://127.0.0.1:8100/ 2>/dev/null | grep -q '<html'; }
for _ in $(seq 300); do
  answered && break
  kill -0 "$run" 2>/dev/null || break
  sleep 1
done
answered && ok=1 || ok=0
kill -TERM -- "-$run" 2>/dev/null || true
wait "$run" 2>/dev/null || true
cat ~/run.log
[ "$ok" = 1 ] && echo "The development server answered at http://127.0.0.1:8100/."
[ "$ok" = 1 ]
RUN
# On a loopback network of its own, so the run's fixed ports meet no other program on this
# machine; everything it installs is there by now.
start_step "scripts/run.sh, no display"
unshare --net bash -c 'ip link set lo up && exec "$@"' lo-up "${newcomer[@]}" "$headless_run" </dev/null
end_step "scripts/run.sh"

echo "== $suite: every step passed"
printf '  %s\n' "${step_times[@]}"
