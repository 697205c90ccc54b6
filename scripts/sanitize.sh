#!/usr/bin/env bash
# Builds the GoogleTest programs with the compiler's sanitizers and runs them:
#   asan  AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) over the
#         programs that run without a display, into build-asan/;
#   tsan  ThreadSanitizer over the programs whose work crosses threads (issuance, the
#         result screen and its services, the screen registry's updates, the journal,
#         the smart screen's table, the UI dispatchers, the loopback servers), into
#         build-tsan/.
# Arguments name the stages; none runs both. Any finding fails its test. Only the test
# programs are built: not the desktop program, the interface bundle or the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

# The wheel generator is run by hand and its searches take minutes instrumented; the
# print stand-in is a test tool. Both are left to the ordinary run.
ASAN_PROGRAMS=(platform_test model_test bridge_test store_test loopback_test devserver_test issuance_test
  user_keyring_test qr_image_test qr_test print_test journal_test screen_core_test result_screen_test
  package_screens_test home_screen_test journal_screen_test settings_screen_test host_test)
TSAN_PROGRAMS=(store_test loopback_test devserver_test issuance_test journal_test screen_core_test result_screen_test
  package_screens_test home_screen_test journal_screen_test settings_screen_test host_test)

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1
export TSAN_OPTIONS="second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"

# run_stage <build dir> <sanitizers> <programs...>
run_stage() {
  local dir=$1 sanitizers=$2
  shift 2
  # -Og -g1: instrumented code compiles in a third of the time -O2 -g takes and still
  # runs the searches briskly, with line numbers in the reports. Warnings are held to in
  # the ordinary build; the instrumented code draws false ones from GCC's flow analysis.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
    -DCMAKE_C_FLAGS_DEBUG="-Og -g1" -DQM73_SANITIZE="$sanitizers" -DQM73_BUILD_BENCHMARKS=OFF \
    -DQM73_WARNINGS_AS_ERRORS=OFF >/dev/null
  cmake --build "$dir" -j"$JOBS" --target "$@"
  local labels
  labels=$(IFS='|' && echo "$*")
  ctest --test-dir "$dir" --output-on-failure -j"$JOBS" -L "^($labels)\$"
}

scripts/setup.sh
# Ninja builds the programs asked for side by side; make would take them one at a time.
scripts/install-debian-packages.sh ninja-build
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(asan tsan)
for stage in "${stages[@]}"; do
  case $stage in
    asan) run_stage build-asan address,undefined "${ASAN_PROGRAMS[@]}" ;;
    tsan) run_stage build-tsan thread "${TSAN_PROGRAMS[@]}" ;;
    *)
      echo "no sanitizer stage is called $stage (asan, tsan)" >&2
      exit 2
      ;;
  esac
done
