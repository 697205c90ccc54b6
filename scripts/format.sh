#!/usr/bin/env bash
# Formats the sources in place: the C++ with clang-format (.clang-format); the interface,
# the browser tests and the benchmark scripts with Prettier (.prettierrc.json). With
# --check nothing is rewritten: the files that differ from their formatted form are
# listed, and the script fails if there are any. Both tools come with scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case ${1:-} in
  "") ;;
  --check) check=true ;;
  *)
    echo "usage: scripts/format.sh [--check]" >&2
    exit 2
    ;;
esac

scripts/setup.sh
PRETTIER_PATHS=(www/src www/build.mjs www/licences.mjs www/import-layers.json tests/e2e bench)

if ! $check; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
  npx --no-install prettier --write --log-level warn "${PRETTIER_PATHS[@]}"
  exit 0
fi

differ=0
# One diagnostic per file that differs, which names it.
if ! report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror --ferror-limit=1 2>&1); then
  differ=1
  listed=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
  echo "${listed:-$report}"
fi
npx --no-install prettier --list-different "${PRETTIER_PATHS[@]}" || differ=1
if [ $differ -ne 0 ]; then
  echo "These files are not formatted: run scripts/format.sh" >&2
fi
exit $differ
