# Shared by the fuzz/run-* scripts (sourced, not run): builds one libFuzzer
# target with clang in build-fuzz/ and runs it in fork mode, one process per
# core, keeping on after a crash so that one run finds as much as it can.
#
#   run_fuzzer TARGET SECONDS MAX_LEN SEED_FILE...
#
# ROZ_FUZZ_JOBS sets the number of processes (default: every core). The
# corpus grows in build-fuzz/corpus-TARGET, crashing inputs land in
# build-fuzz/artifacts-TARGET/, and the output is kept in
# build-fuzz/TARGET.log.

run_fuzzer() {
  local target=$1 seconds=$2 max_len=$3
  shift 3
  local root build jobs
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  build="$root/build-fuzz"
  jobs=${ROZ_FUZZ_JOBS:-$(nproc)}
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DROZ_FUZZ=ON -DROZ_GUI=OFF -DROZ_TESTS=OFF \
    -DROZ_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
  cmake --build "$build" --target "$target" -j"$jobs" >/dev/null
  local corpus="$build/corpus-$target" artifacts="$build/artifacts-$target"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$@" "$corpus"/ 2>/dev/null || true
  "$build/bin/$target" -fork="$jobs" -ignore_crashes=1 -max_total_time="$seconds" -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>&1 | tee "$build/$target.log"
}
