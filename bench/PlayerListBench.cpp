// Speed of the player list at a large size: a player folder of 1000 players with ten crew members
// and a portrait each, loaded into the roster and shown in the running page, then sorted by each
// column and repainted.
#include "ConfigStore.h"
#include "PathUtil.h"
#include "PlayerListPage.h"
#include "PlayerRoster.h"
#include "Q7Def.h"
#include "RandomSource.h"
#include "RankNameList.h"
#include "RecordIo.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace brixo::bench {
namespace {

namespace fs = std::filesystem;
using namespace Qt::StringLiterals;

constexpr int kPlayers = 1000;
constexpr int kCrewPerPlayer = 10;
constexpr int kPortraitWidth = 64;
constexpr int kPortraitHeight = 80;
constexpr uint32_t kSeed = 4711;
constexpr std::string_view kPlayerRanks = "Neuling|Anfaenger|Lehrling|Geselle|Buerger|Kaempfer|"
                                          "Krieger|Ritter|Held|Meister|Grossmeister|Hauptmann|"
                                          "Feldherr|Legende";
constexpr std::string_view kCrewRanks = "Brixo|Gefreiter|Obergefreiter|Korporal";

// An 8-bit BMP file of a portrait's size: a colour ramp as palette, a face-like pattern.
std::vector<uint8_t> PortraitFile() {
    const int row = (kPortraitWidth + 3) / 4 * 4;
    const uint32_t offset = 14 + 40 + 1024;
    std::vector<uint8_t> bmp(offset + static_cast<size_t>(row * kPortraitHeight));
    auto put = [&bmp](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, static_cast<uint32_t>(bmp.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, kPortraitWidth, 4);
    put(22, kPortraitHeight, 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(34, static_cast<uint32_t>(row * kPortraitHeight), 4);
    for (uint32_t colour = 0; colour < 256; ++colour)
        put(54 + colour * 4, colour | (255 - colour) << 8 | (colour / 2) << 16, 4);
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x)
            bmp[offset + static_cast<size_t>(y * row + x)] = static_cast<uint8_t>(x * 3 + y * 2);
    return bmp;
}

// What the benchmarks share: the generated folder, the look, and a page over one roster.
struct BenchWorld {
    BenchWorld() : playerRanks(store), crewRanks(store) {
        playerRanks.Init(kPlayerRanksSection, kPlayerRanks, kPlayerRankFactor);
        crewRanks.Init(kCrewRanksSection, kCrewRanks, kCrewRankFactor);
        if (std::getenv("BENCH_KEEP"))
            scratch.keep();
        folder = QString::fromStdString(root + "players/");
        fs::create_directory(root + "players");
        skin.LoadArtwork();
    }
    ~BenchWorld() { page.reset(); }

    // Writes the 1000 player files through the real records, each with ten crew members and a
    // portrait, with names, points, rounds and play times drawn from a fixed seed.
    void WritePlayers() {
        const std::string portrait = root + "portrait.bmp";
        const std::vector<uint8_t> picture = PortraitFile();
        FILE* file = std::fopen(portrait.c_str(), "wb");
        std::fwrite(picture.data(), 1, picture.size(), file);
        std::fclose(file);
        RandomSource random = SeededRandom(kSeed);
        for (int i = 0; i < kPlayers; ++i) {
            PlayerEntry entry;
            entry.info.Default(playerRanks);
            const std::string name =
                "Spieler " + std::to_string(random() % 100000) + "-" + std::to_string(i);
            SetFieldText(entry.info.Name, name);
            SetFieldText(entry.info.Comment, "Kommentar " + std::to_string(random() % 977));
            entry.info.Points = static_cast<int32_t>(random() % 50000);
            entry.info.RoundsPlayed = static_cast<int32_t>(random() % 500);
            entry.info.RoundsWon = entry.info.RoundsPlayed / 2;
            entry.info.RoundsLost = entry.info.RoundsPlayed - entry.info.RoundsWon;
            entry.info.TotalPlayTime = static_cast<int32_t>(random() % 1000000);
            entry.info.SetRank(static_cast<int>(random() % 14), playerRanks);
            for (int c = 0; c < kCrewPerPlayer; ++c) {
                CrewEntry member;
                member.info.Default();
                member.info.id = IdFromText("BRXO");
                SetFieldText(member.info.Name, "Brixo " + std::to_string(c));
                entry.crew.push_back(member);
            }
            entry.path = folder + QString::fromStdString(name) + u".q7p"_s;
            if (!entry.SavePlayerFile(PortraitChange::FromFile(QString::fromStdString(portrait)),
                                      "Bench"))
                std::abort();
        }
    }

    PlayerServices Services() {
        return {{store, questions, skin},
                roster,
                {folder, QString::fromStdString(root), "Bench", playerRanks, crewRanks, definitions,
                 random},
                false};
    }

    MemoryConfigStore store;
    RankNameList playerRanks;
    RankNameList crewRanks;
    Q7DefList definitions;
    RandomSource random = SeededRandom(kSeed);
    ScriptedUserQuestions questions;
    Skin skin;
    test::TempDir scratch{"brixo-playerbench-"};
    const std::string root = scratch.root();
    QString folder;
    PlayerRoster roster;
    std::unique_ptr<PlayerListPage> page;
};

BenchWorld* world = nullptr;

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

QTableView* List() {
    return world->page->findChild<QTableView*>(u"PlayerList"_s);
}

void ClickHeader(int column) {
    QHeaderView* header = List()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// Every player file read into a roster of its own: the start-up's work.
void BM_LoadAllPlayers(benchmark::State& state) {
    for (auto _ : state) {
        PlayerRoster roster;
        if (!roster.LoadAllPlayers(world->folder).isEmpty() || roster.Count() != kPlayers)
            state.SkipWithError("players missing");
        benchmark::DoNotOptimize(roster.Count());
    }
    state.counters["players"] = kPlayers;
}
BENCHMARK(BM_LoadAllPlayers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The roster loaded anew and the shown page refilled: what the user waits for after an import.
void BM_LoadIntoRunningPage(benchmark::State& state) {
    for (auto _ : state) {
        world->roster.LoadAllPlayers(world->folder);
        world->page->Refill();
        QApplication::processEvents();
    }
    state.counters["rows"] = List()->model()->rowCount();
}
BENCHMARK(BM_LoadIntoRunningPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shown page refilled from the loaded roster: rows, sorting and column widths.
void BM_Refill(benchmark::State& state) {
    for (auto _ : state) {
        world->page->Refill();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Refill)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on the header of one column; between the timed clicks the list is sorted by another.
void BM_SortByColumn(benchmark::State& state) {
    const int column = static_cast<int>(state.range(0));
    const int other = column == 0 ? 2 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClickHeader(other);
        state.ResumeTiming();
        ClickHeader(column);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SortByColumn)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseRealTime();

// The list's visible rows painted anew, as after a scroll or a state image change.
void BM_RepaintList(benchmark::State& state) {
    QWidget* viewport = List()->viewport();
    for (auto _ : state)
        benchmark::DoNotOptimize(viewport->grab());
}
BENCHMARK(BM_RepaintList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace brixo::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    brixo::bench::BenchWorld world;
    brixo::bench::world = &world;
    world.WritePlayers();
    // The memory the loaded roster takes, as the process sees it.
    const long before = brixo::bench::ResidentKilobytes();
    world.roster.LoadAllPlayers(world.folder);
    const long after = brixo::bench::ResidentKilobytes();
    std::printf("Roster of %d players with %d crew members each: %ld KiB resident\n",
                brixo::bench::kPlayers, brixo::bench::kCrewPerPlayer, after - before);
    world.page = std::make_unique<brixo::PlayerListPage>(world.Services());
    world.page->resize(720, 440);
    world.page->show();
    QApplication::processEvents();
    std::printf("With the page showing them: %ld KiB resident more than before loading\n",
                brixo::bench::ResidentKilobytes() - before);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
