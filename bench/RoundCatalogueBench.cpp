// The round catalogue on a big round library (1000 rounds in 20 folders, 200 loose rounds, all
// with titles, descriptions and title pictures): loading it, and filling and filtering the tree
// of the round page. Prints the memory the loaded catalogue takes.
#include "ConfigStore.h"
#include "DemoRounds.h"
#include "RoundCatalogue.h"
#include "RoundSelectionPage.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using brixo::RoundCatalogue;

// Set in main before any benchmark runs; the benchmarks and the fixture read it.
std::string libraryFolder;

// The resident memory of the process in kilobytes.
long ResidentKilobytes() {
    // The VmRSS line in /proc/self/status is given in kB. The function returns 0 when the file
    // cannot be read or has no such line.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        // Skips the rest of the current line, up to 65536 characters.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void BM_LoadRoundCatalogue(benchmark::State& state) {
    brixo::ScriptedUserQuestions questions;
    RoundCatalogue catalogue(questions);
    // The catalogue is configured once; each iteration reloads the same object.
    catalogue.Configure(libraryFolder, "DE");
    for (auto _ : state) {
        catalogue.LoadRoundCatalogue();
        benchmark::DoNotOptimize(catalogue.RoundCount());
    }
    // The counters reflect the state after the last load.
    state.counters["rounds"] = catalogue.RoundCount();
    state.counters["folders"] = catalogue.FolderCount();
    state.counters["messages"] = questions.Count(QStringLiteral("message"));
}
BENCHMARK(BM_LoadRoundCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shown round page over the loaded catalogue.
struct PageFixture {
    // questions is declared before catalogue because catalogue is initialised with it, and members
    // are built in declaration order. page is declared last, so it is destroyed first.
    brixo::ScriptedUserQuestions questions;
    brixo::MemoryConfigStore config;
    brixo::Skin skin;
    RoundCatalogue catalogue{questions};
    std::unique_ptr<brixo::RoundSelectionPage> page;

    PageFixture() {
        // The fonts are loaded before the page is built.
        skin.LoadFonts(QStringLiteral("DejaVu Sans"), 8);
        catalogue.Configure(libraryFolder, "DE");
        catalogue.LoadRoundCatalogue();
        page = std::make_unique<brixo::RoundSelectionPage>(
            brixo::RoundPageServices{{config, questions, skin, 2}, catalogue, {}});
        page->resize(720, 480);
        page->show();
        // Processing events here lets the page show itself and lay out before any timing starts.
        QApplication::processEvents();
    }
};

void BM_FillTree(benchmark::State& state) {
    // Building the fixture loads the catalogue, which happens outside the timed loop.
    PageFixture fixture;
    for (auto _ : state) {
        fixture.page->Refill();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FillTree)->Unit(benchmark::kMillisecond)->UseRealTime();

// One search that matches a few dozen rounds across the folders, shown expanded, then back to
// the whole tree.
void BM_FilterTree(benchmark::State& state) {
    PageFixture fixture;
    auto* search = fixture.page->findChild<QLineEdit*>(QStringLiteral("search"));
    auto* tree = fixture.page->findChild<QTreeView*>(QStringLiteral("1330"));
    int shown = 0;
    for (auto _ : state) {
        // Each iteration filters and then clears the search, so every iteration starts from the
        // whole tree.
        search->setText(QStringLiteral("Golden Cave"));
        QApplication::processEvents();
        // The row count is read while the filter is in effect.
        shown = tree->model()->rowCount();
        search->clear();
        QApplication::processEvents();
    }
    state.counters["folders_shown"] = shown;
}
BENCHMARK(BM_FilterTree)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // An existing QT_QPA_PLATFORM value is respected; otherwise the offscreen platform is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    brixo::test::TempDir scratch("brixo-roundsel-");
    // Setting BENCH_KEEP calls keep() on the scratch folder.
    if (qEnvironmentVariableIsSet("BENCH_KEEP"))
        scratch.keep();
    libraryFolder = scratch.root();
    std::string error;
    // If writing the library fails, the error goes to stderr and the program exits with 1 before
    // any benchmark runs.
    if (!brixo::WriteBigRoundLibrary(libraryFolder, error)) {
        std::fprintf(stderr, "bench_roundsel: %s\n", error.c_str());
        return 1;
    }

    {
        // Inside this block the catalogue is released before the benchmarks run.
        brixo::ScriptedUserQuestions questions;
        const long before = ResidentKilobytes();
        RoundCatalogue catalogue(questions);
        catalogue.Configure(libraryFolder, "DE");
        catalogue.LoadRoundCatalogue();
        const long after = ResidentKilobytes();
        // The difference in kB is divided by 1024: 51200 kB is printed as 50.0 MB.
        std::printf("Catalogue of %d rounds in %d folders: %.1f MB resident memory\n",
                    catalogue.RoundCount(), catalogue.FolderCount(),
                    static_cast<double>(after - before) / 1024.0);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
