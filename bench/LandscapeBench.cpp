// Speed of the landscape page's live preview: generating and painting the largest map at the
// page's size, and a drag over the width bar that the preview follows move by move.
#include "ConfigStore.h"
#include "LandscapePage.h"
#include "MapPreview.h"
#include "PaintCounter.h"
#include "Q7Def.h"
#include "Q7Group.h"
#include "Q7Scenario.h"
#include "RandomSource.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "ValueBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brixo::bench {
namespace {

using namespace Qt::StringLiterals;

constexpr QSize kPageSize{720, 440};
constexpr int kDragMoves = 200;
constexpr int kLayerCount = 25;

// The largest MapWidth.Max and MapHeight.Max of the rounds in `group` and the round folders
// below it.
void CollectMapMaxima(Q7Group& group, QSize& largest, int depth = 0) {
    std::vector<std::string> rounds, folders;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.q7s"))
        rounds.push_back(entry->FileName);
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry("*.q7f"))
        folders.push_back(entry->FileName);
    for (const std::string& name : rounds) {
        Q7Group round;
        Q7Scenario scenario;
        if (round.OpenAsChild(&group, name) && scenario.Load(round))
            largest = largest.expandedTo({scenario.MapWidth.Max, scenario.MapHeight.Max});
    }
    for (const std::string& name : folders) {
        Q7Group folder;
        if (depth < 4 && folder.OpenAsChild(&group, name))
            CollectMapMaxima(folder, largest, depth + 1);
    }
}

// The page on a round with the largest map of the demo rounds or the defaults, a rough surface,
// a liquid level and all ten layer slots; shown offscreen at a page's size.
struct BenchWorld {
    BenchWorld() {
        scenario.Default();
        QSize largest(scenario.MapWidth.Max, scenario.MapHeight.Max);
        Q7Group rounds;
        if (rounds.Open(GAME_DIR))
            CollectMapMaxima(rounds, largest);
        scenario.MapWidth = {largest.width(), 0, 1, largest.width()};
        scenario.MapHeight = {largest.height(), 0, 1, largest.height()};
        scenario.Amplitude = {60, 20, 0, 100};
        scenario.Phase = {30, 10, 0, 100};
        scenario.Period = {40, 10, 0, 100};
        scenario.Random = {50, 20, 0, 100};
        scenario.LiquidLevel = {45, 10, 0, 100};
        for (const char* name : {"Gold", "Coal", "Rock", "Sulphur", "Crystal", "Ore", "Ashes",
                                 "Sand", "Granite", "Flint"})
            scenario.Layers.SetCount(name, kLayerCount);
        services.emplace(Services());
        page = std::make_unique<LandscapePage>(*services);
        page->resize(kPageSize);
        page->Load(2);
        page->show();
        QApplication::processEvents();
        counter = std::make_unique<test::PaintCounter>(page->Preview());
    }

    OptionServices Services() {
        OptionServices services{{config, questions, look, 2},
                                scenario,
                                definitions,
                                u"/nonexistent/~EditRound.tmp"_s,
                                QString::fromUtf8(GAME_DIR),
                                [] { return 4; },
                                {},
                                SeededRandom(1)};
        return services;
    }

    MemoryConfigStore config;
    ScriptedUserQuestions questions;
    Skin look;
    Q7Scenario scenario;
    Q7DefList definitions;
    // The page holds its services by reference.
    std::optional<OptionServices> services;
    std::unique_ptr<test::PaintCounter> counter;
    std::unique_ptr<LandscapePage> page;
};

BenchWorld* world = nullptr;

void SetOres(bool ores) {
    world->page->findChild<QAbstractButton*>(u"1187"_s)->setChecked(ores);
    world->page->Preview()->SetShowOres(ores);
}

// One refresh of the preview and its paint at the page's size. Argument: ore layers drawn.
void BM_RefreshAndPaint(benchmark::State& state) {
    SetOres(state.range(0) != 0);
    MapPreview* preview = world->page->Preview();
    for (auto _ : state) {
        preview->Refresh();
        preview->repaint();
    }
    state.counters["map_w"] = preview->MapSize().width();
    state.counters["map_h"] = preview->MapSize().height();
    state.counters["view_w"] = preview->width();
    state.counters["view_h"] = preview->height();
}
BENCHMARK(BM_RefreshAndPaint)->ArgName("ores")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void SendMove(ValueBar* bar, int x, Qt::MouseButtons buttons, QEvent::Type type) {
    const QPointF local(x, bar->TrackRect().center().y());
    QMouseEvent event(type, local, bar->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
}

// A drag of 200 mouse moves along the width bar's track: each move goes through the bar into the
// record, its number and the preview, and the event loop paints before the next move comes, as
// it does between the mouse events of a real drag. Time from the first move to the last repaint.
// Argument: ore layers drawn.
void BM_DragWidthBar(benchmark::State& state) {
    SetOres(state.range(0) != 0);
    auto* bar = world->page->findChild<ValueBar*>(u"1192"_s);
    const QRect track = bar->TrackRect();
    int frames = 0;
    for (auto _ : state) {
        SendMove(bar, track.left() + 1, Qt::LeftButton, QEvent::MouseButtonPress);
        QApplication::processEvents();
        const int before = world->counter->paints;
        for (int move = 1; move <= kDragMoves; ++move) {
            SendMove(bar, track.left() + 1 + move * (track.width() - 2) / kDragMoves,
                     Qt::LeftButton, QEvent::MouseMove);
            QApplication::processEvents();
        }
        frames += world->counter->paints - before;
        SendMove(bar, track.right(), Qt::NoButton, QEvent::MouseButtonRelease);
    }
    state.counters["fps"] = benchmark::Counter(kDragMoves * static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
    state.counters["paints_per_move"] =
        static_cast<double>(frames) / (kDragMoves * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DragWidthBar)
    ->ArgName("ores")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace brixo::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    brixo::bench::BenchWorld world;
    brixo::bench::world = &world;
    const QSize map(world.scenario.MapWidth.Max, world.scenario.MapHeight.Max);
    std::printf("Largest map: %d x %d; preview %d x %d on a page of %d x %d\n", map.width(),
                map.height(), world.page->Preview()->width(), world.page->Preview()->height(),
                world.page->width(), world.page->height());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
