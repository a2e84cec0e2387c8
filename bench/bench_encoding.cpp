// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame building and BCD encoding, per frame; the trace on the press path, off and its text.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "cat/bcd.h"
#include "cat/commands.h"
#include "cat/frame_words.h"
#include "cat/frequency_entry.h"
#include "trace/categories.h"

namespace {

// Frequencies that change every iteration, so nothing is folded away.
std::uint32_t nextSteps(std::uint32_t& x) {
    x = x * 1664525u + 1013904223u;
    return x % 100'000'000u;
}

void BM_FixedFrame(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        cat::Frame frame = cat::frame_for(static_cast<cat::Command>(i++ % cat::kCommands.size()));
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_FixedFrame);

void BM_SetFrequencyFrame(benchmark::State& state) {
    std::uint32_t x = 1;
    for (auto _ : state) {
        cat::Frame frame = cat::set_frequency_frame(nextSteps(x));
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_SetFrequencyFrame);

// The bcd_len as the argument: 8 is the set-frequency frame's, the others show the odd count
// and the long ones.
void BM_ToBcdBe(benchmark::State& state) {
    const auto digits = static_cast<std::uint32_t>(state.range(0));
    std::array<std::uint8_t, 8> buffer{};
    std::uint32_t x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cat::to_bcd_be(buffer.data(), nextSteps(x), digits));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToBcdBe)->Arg(1)->Arg(5)->Arg(8)->Arg(12);

// The whole road of the Set button without the window, the function the button calls: the typed
// text to the frame.
void BM_TypedFrequencyToFrame(benchmark::State& state) {
    const std::string texts[] = {"145725", "7050", " 14250 ", "+999999", "29600"};
    std::size_t i = 0;
    for (auto _ : state) {
        cat::TypedFrequency typed =
            cat::typed_frequency_frame(texts[i++ % 5], cat::FrequencyUnit::kHz);
        benchmark::DoNotOptimize(typed);
    }
}
BENCHMARK(BM_TypedFrequencyToFrame);

// What a frame costs the press path while the trace is off: the category's check, as the port
// makes it before each frame, with the text the port would write behind it.
void BM_FrameTraceOff(benchmark::State& state) {
    const cat::Frame frame = cat::set_frequency_frame(14'572'500);
    for (auto _ : state) {
        qCDebug(trace::line).noquote() << QString::fromStdString(
            cat::hex_bytes(frame.data(), frame.size()) + ' ' + cat::describe_frame(frame));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameTraceOff);

// The same frame's text for the trace while it is on, without writing it.
void BM_FrameTraceText(benchmark::State& state) {
    std::uint32_t x = 1;
    for (auto _ : state) {
        const cat::Frame frame = cat::set_frequency_frame(nextSteps(x));
        benchmark::DoNotOptimize(QString::fromStdString(cat::hex_bytes(frame.data(), frame.size()) +
                                                        ' ' + cat::describe_frame(frame)));
    }
}
BENCHMARK(BM_FrameTraceText);

}  // namespace

BENCHMARK_MAIN();
