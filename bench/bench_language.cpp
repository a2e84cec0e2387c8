// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a translation adds to the start, English beside German and Japanese in the same run
// (Google Benchmark, offscreen): choosing and loading the language (the panel's .qm and Qt's own,
// as main() does before anything is said), and building the window with it installed, alone
// and up to its first paint (where the texts are laid out, Japanese with its CJK fallback font).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <cstdlib>
#include <memory>

#include "ui/MyForm1.h"
#include "ui/translations.h"

namespace {

const QStringList kFolders{QStringLiteral(TESSALY_TRANSLATIONS_DIR)};
// As QLocale::uiLanguages() gives them under LANG=en_US.UTF-8, de_DE.UTF-8 and ja_JP.UTF-8.
const QStringList kDesktops[] = {
    {"en-US", "en-Latn-US", "en"},
    {"de-DE", "de-Latn-DE", "de"},
    {"ja-JP", "ja-Jpan-JP", "ja"},
};
const char* const kNames[] = {"English", "German", "Japanese"};

void BM_ChooseLanguage(benchmark::State& state) {
    const QStringList& languages = kDesktops[state.range(0)];
    for (auto _ : state) {
        const Project4::Translations translations(languages, kFolders);
        benchmark::DoNotOptimize(translations.language());
    }
    state.SetLabel(kNames[state.range(0)]);
}

// The window built with the language installed; with `paint`, also drawn once.
void buildWindow(benchmark::State& state, bool paint) {
    Project4::Translations translations(kDesktops[state.range(0)], kFolders);
    translations.install();
    for (auto _ : state) {
        auto form = std::make_unique<Project4::MyForm1>();
        if (paint) benchmark::DoNotOptimize(form->grab());
        form.reset();
    }
    state.SetLabel(kNames[state.range(0)]);
}

void BM_BuildWindow(benchmark::State& state) { buildWindow(state, false); }
void BM_BuildAndPaintWindow(benchmark::State& state) { buildWindow(state, true); }

BENCHMARK(BM_ChooseLanguage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWindow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndPaintWindow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
