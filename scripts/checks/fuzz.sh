#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessaly developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Differential fuzzing, bounded: builds the libFuzzer targets with clang, ASan and UBSan into
# build-fuzz/ and runs each for FUZZ_SECONDS (30 by default) from the seeds in fuzz/corpus/.
# Inputs the fuzzer finds go to build-fuzz/corpus/, never into the source tree; a failing input
# is kept as build-fuzz/artifacts/<target>-crash-*.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${FUZZ_SECONDS:-30}"
build=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in parse_int32 frequency_text to_bcd_be rfc2217_session rig_peer_replies channel_list; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/artifacts"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=("-dict=fuzz/$target.dict")
  # parse_int32's dictionary serves the frequency text too: the same grammar.
  [ "$target" = frequency_text ] && dict=("-dict=fuzz/parse_int32.dict")
  echo "-- fuzz_$target for ${seconds}s"
  "./$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$build/artifacts/$target-" "$corpus" "fuzz/corpus/$target" \
    2>"$build/fuzz_$target.log" || {
    tail -n 40 "$build/fuzz_$target.log"
    echo "fuzz_$target failed; the input is in $build/artifacts/" >&2
    exit 1
  }
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE' \
    "$build/fuzz_$target.log" || true
done
