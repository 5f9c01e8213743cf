#!/usr/bin/env bash
# Soak: plays ROUNDS (default 100) autoplay rounds headless under AddressSanitizer (with its leak
# checker) and UndefinedBehaviorSanitizer, and counts sanitizer reports and failed rounds.
#
#   scripts/soak.sh [ROUNDS]
#
# Round r uses seed r; the rounds go in groups of five: a full course round (18 holes) on each
# course, a match against one computer golfer (9 holes) on each course, then matches against two
# computer golfers (the game's two match missions that have two: course 1 mission 12 and course
# 4 mission 5). No match of the game has three computer golfers. One line per round, then
# "soak: N rounds, M sanitizer reports, K failures"; the exit status is non-zero on any report
# or failure.
#
# It builds build/soak (Debug, GOLF_SANITIZE=ON) unless GOLF_SOAK_BIN names a sanitized `golf`
# to use (the CTest of label "soak" passes the test tree's). SOAK_JOBS rounds run at a time
# (default 6). Logs stay in build/soak-logs (or SOAK_LOGS) when something went wrong.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-100}
if ! [[ "$rounds" =~ ^[0-9]+$ ]] || [ "$rounds" -lt 1 ]; then
  echo "usage: scripts/soak.sh [ROUNDS]" >&2
  exit 2
fi
jobs=${SOAK_JOBS:-6}

golf=${GOLF_SOAK_BIN:-}
if [ -z "$golf" ]; then
  ./scripts/deps.sh
  cmake -S . -B build/soak -DCMAKE_BUILD_TYPE=Debug -DGOLF_SANITIZE=ON -DGOLF_TESTS=OFF -DGOLF_BENCH=OFF \
    -DGOLF_JNI=OFF >/dev/null
  cmake --build build/soak --target golf --parallel "$jobs" >/dev/null
  golf=build/soak/host/desktop/golf
fi
if [ ! -x "$golf" ]; then
  echo "soak: no golf program at $golf" >&2
  exit 2
fi

logs=${SOAK_LOGS:-build/soak-logs}
rm -rf "$logs"
mkdir -p "$logs"

# Every report fails its round at once, and the leak checker runs at exit.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=99"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="exitcode=99"
export SDL_AUDIODRIVER=dummy

play() {
  local r=$1 golf=$2 logs=$3
  local course=$(((r - 1) % 5))
  local mode=$((((r - 1) / 5) % 3))
  local args what
  if [ "$mode" -eq 0 ]; then
    args=(--course "$course")
    what="course round"
  elif [ "$mode" -eq 1 ]; then
    args=(--start match --course "$course" --holes 1-9)
    what="match vs 1 computer"
  else
    local mission=12
    course=1
    if [ $((r % 2)) -eq 0 ]; then
      course=4
      mission=5
    fi
    args=(--start match --course "$course" --mission "$mission")
    what="match vs 2 computers (mission $mission)"
  fi
  local dir="$logs/round$r"
  mkdir -p "$dir/save"
  local status=0
  "$golf" --autoplay --headless --seed "$r" --save-dir "$dir/save" "${args[@]}" >"$dir/out.log" 2>&1 || status=$?
  local reports
  reports=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$dir/out.log" || true)
  local total
  total=$(grep -m1 '^total ' "$dir/out.log" || echo "no scorecard")
  local verdict=ok
  if [ "$reports" -gt 0 ]; then
    verdict="SANITIZER REPORT"
  elif [ "$status" -ne 0 ]; then
    verdict="FAILED (exit $status)"
  fi
  printf 'round %d: course %d, %s, seed %d: %s; %s\n' "$r" "$course" "$what" "$r" "$verdict" "$total" \
    >"$dir/line"
  echo "$reports $status" >"$dir/result"
  [ "$verdict" = ok ] && rm -rf "$dir/save"
  cat "$dir/line"
}
export -f play

seq 1 "$rounds" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} "$golf" "$logs"

reports=0
failures=0
for r in $(seq 1 "$rounds"); do
  read -r n status <"$logs/round$r/result" || { n=0; status=1; }
  reports=$((reports + n))
  if [ "$n" -eq 0 ] && [ "$status" -ne 0 ]; then failures=$((failures + 1)); fi
done
if [ "$reports" -eq 0 ] && [ "$failures" -eq 0 ]; then rm -rf "$logs"; fi
echo "soak: $rounds rounds, $reports sanitizer reports, $failures failures"
[ "$reports" -eq 0 ] && [ "$failures" -eq 0 ]
