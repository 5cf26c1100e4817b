#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target of a fuzzing build, one after the other, each
# for the given number of seconds, starting from the committed seed corpus.
# New inputs go to <build>/corpus/<target>, crashes to <build>/artifacts/.
# Usage: run-fuzzers.sh <build folder> <seconds per target>
set -euo pipefail
build=$1
seconds=$2
root="$(cd "$(dirname "$0")/.." && pwd)"

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[[ ${#targets[@]} -gt 0 ]] || { echo "No fuzz targets in $build/fuzz." >&2; exit 1; }

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  name=$(basename "$target")
  name=${name#fuzz_}
  mkdir -p "$build/corpus/$name"
  log="$build/fuzz-$name.log"
  echo "fuzz_$name: ${seconds}s"
  # One process (no -jobs, which would fork): the machine is shared with the
  # build. An input that takes 10 s or allocates 1 GB at once is a failure.
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
       "$build/corpus/$name" "$root/fuzz/corpus/$name" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed; the input is in $build/artifacts/." >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$log" | tail -n 1 || true
done
