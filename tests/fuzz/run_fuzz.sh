#!/bin/sh
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for SECONDS, one after the other:
#
#   [JOBS=N] sh tests/fuzz/run_fuzz.sh SECONDS [formula|term|drawing|surface ...]
#
# With JOBS, N processes fuzz each target side by side (libFuzzer's fork
# mode), so a target gets N times SECONDS of processor time; a crash is kept
# and the others go on.
#
# Corpora grow in build-fuzz/corpus/TARGET and are kept between sittings;
# seeds come from the catalogue, from the string literals of the test tables
# and from the minimised corpora kept in tests/fuzz/corpus/TARGET. A crash,
# a sanitizer report or a hang leaves the input in build-fuzz/findings/TARGET/
# and fails the run. Inputs slower than 100 ms in the instrumented build are
# kept in build-fuzz/slow/TARGET/; afterwards the release build (build/, made
# by tools/setup.sh) replays them with the corpus and lists every input slower
# than 100 ms there.
#
# Inputs are as long as a surface file may be for the surface target (one
# byte more, to reach the size check), 64 KB for the others: long enough for
# lines of tens of thousands of characters, which -len_control=0 lets the
# mutations reach from the start instead of after hours.
# Needs clang-14 and libclang-rt-14-dev (installed when missing).
set -e
cd "$(dirname "$0")/../.."
seconds=${1:?usage: run_fuzz.sh SECONDS [TARGET ...]}
shift
targets=${*:-formula term drawing surface}
jobs=${JOBS:-1}

sh tools/setup.sh clang-14 libclang-rt-14-dev >/dev/null
out=build-fuzz
cmake -S . -B $out -DMORVANTA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build $out -j"$(nproc)" >/dev/null
rm -rf $out/seeds
$out/bin/fuzz_seeds $out/seeds
# Every string literal of the formula and term test tables is a seed too.
for language in formula term; do
  grep -ho '"[^"\\]*"' tests/$language/*.cpp | sed 's/^"//; s/"$//' | sort -u |
    awk -v dir="$out/seeds/$language" '{ printf "%s", $0 > (dir "/table-" NR) }'
done

status=0
for target in $targets; do
  mkdir -p $out/corpus/$target $out/findings/$target $out/slow/$target
  dictionary=""
  [ -f $out/seeds/$target.dict ] && dictionary="-dict=$out/seeds/$target.dict"
  kept=""
  [ -d tests/fuzz/corpus/$target ] && kept=tests/fuzz/corpus/$target
  echo "== $target: $seconds s"
  max_len=65536
  [ $target = surface ] && max_len=1048577
  parallel=""
  [ "$jobs" -gt 1 ] && parallel="-fork=$jobs -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1"
  # -timeout: an input still running after 5 s is a hang.
  MORVANTA_FUZZ_SLOW=$out/slow/$target $out/bin/${target}_fuzz $out/corpus/$target $out/seeds/$target $kept $dictionary \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=$max_len -len_control=0 -print_final_stats=1 $parallel \
    -artifact_prefix=$out/findings/$target/ 2>$out/$target.log || status=1
  [ -z "$(ls -A $out/findings/$target)" ] || status=1
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb" $out/$target.log || true
  grep -E "ERROR|SUMMARY|Test unit written" $out/$target.log || true
  build/bin/${target}_replay --slower-than 100 $out/corpus/$target $out/slow/$target || status=1
done
exit $status
