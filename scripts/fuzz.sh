#!/usr/bin/env bash
# Builds every fuzz target with clang, libFuzzer, ASan and UBSan (build/fuzz) and runs each for
# SECONDS (default 60) over a scratch copy of its corpus, FUZZ_JOBS targets at a time (default
# half the processors). Prints one line per target and a last line "fuzz: N targets, M findings";
# exits non-zero on a finding. An input that found a fault (crash, leak, timeout, out of memory)
# is copied into the target's committed seed folder, so ./test replays it from then on.
#
#   scripts/fuzz.sh [SECONDS]        FUZZ_JOBS=N  FUZZ_BUILD_JOBS=N (default 6)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
procs=$(nproc 2>/dev/null || echo 2)
jobs=${FUZZ_JOBS:-$((procs / 2))}
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1
build_jobs=${FUZZ_BUILD_JOBS:-6}

./scripts/deps.sh
build=build/fuzz
mkdir -p "$build"
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGOLF_SANITIZE=ON -DGOLF_FUZZ=ON -DGOLF_TESTS=ON -DGOLF_BENCH=OFF -DGOLF_DESKTOP=OFF -DGOLF_JNI=OFF \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }

manifest="$build/fuzz_targets.txt"
mapfile -t lines <"$manifest"
if [ ${#lines[@]} -eq 0 ]; then
  echo "fuzz: no targets in $manifest" >&2
  exit 1
fi
names=()
for line in "${lines[@]}"; do names+=("${line%%|*}"); done
cmake --build "$build" --parallel "$build_jobs" --target "${names[@]}" >"$build/build.log" 2>&1 ||
  { tail -n 40 "$build/build.log" >&2; exit 1; }

runs="$build/runs"
rm -rf "$runs"
mkdir -p "$runs"

# One target: its scratch corpus, its artifacts and its log under $runs/<name>/; the figures go
# to $runs/<name>/result as "runs edges findings".
fuzz_one() {
  local line=$1 name program findings corpus work dir
  IFS='|' read -r name program findings corpus <<<"$line"
  work="$runs/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  local i=0
  IFS=';' read -r -a dirs <<<"$corpus"
  [ -d "$findings" ] && dirs+=("$findings")
  for dir in "${dirs[@]}"; do
    i=$((i + 1))
    [ -d "$dir" ] || continue
    find "$dir" -type f -print0 | while IFS= read -r -d '' f; do
      cp "$f" "$work/corpus/$i-$(basename "$f")"
    done
  done
  local status=0
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  local executed edges found
  executed=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$work/log" | tail -n 1 || true)
  edges=$(grep -o 'cov: [0-9]*' "$work/log" | awk '{ if ($2 > m) m = $2 } END { print m + 0 }' || true)
  found=0
  for f in "$work"/artifacts/crash-* "$work"/artifacts/leak-* "$work"/artifacts/timeout-* \
    "$work"/artifacts/oom-*; do
    [ -f "$f" ] || continue
    found=$((found + 1))
    mkdir -p "$findings"
    cp "$f" "$findings/"
  done
  # A run that stops with an error but leaves no input (it could not start, say) still counts.
  if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi
  echo "${executed:-0} $edges $found" >"$work/result"
}

active=0
for line in "${lines[@]}"; do
  if [ "$active" -ge "$jobs" ]; then
    wait -n || true
    active=$((active - 1))
  fi
  # Called in a list, so one failing step inside does not end the target's run unrecorded.
  { fuzz_one "$line" || echo "0 0 1" >"$runs/${line%%|*}/result"; } &
  active=$((active + 1))
done
wait || true

total=0
for name in "${names[@]}"; do
  executed=0 edges=0 found=1
  [ -f "$runs/$name/result" ] && read -r executed edges found <"$runs/$name/result"
  line="$name: runs $executed, edges $edges, findings $found"
  [ "$found" -gt 0 ] && line="$line (see $runs/$name/log)"
  echo "$line"
  total=$((total + found))
done
echo "fuzz: ${#names[@]} targets, $total findings"
[ "$total" -eq 0 ]
