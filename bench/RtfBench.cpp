// How fast the RTF reader turns descriptions into documents, and that its time grows linearly
// with the input, for ordinary descriptions and for inputs built to be hard.
#include "RtfReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <memory>

namespace brixo {
namespace {

// A description as the game's rounds carry them: a coloured heading, paragraphs with bold and
// italic words and umlauts as \'xx escapes.
QByteArray DescriptionPiece() {
    return "{\\b\\fs28\\cf1 Die Siedlung am Flu\\'df\\b0\\fs20\\cf0\\par}"
           "Baue eine \\b Burg\\b0  und \\i verteidige\\i0  sie gegen die Wilden. Gr\\'fc\\'dfe "
           "aus dem \\ul Tal\\ulnone , wo die H\\'fctten stehen.\\par\r\n";
}

// Every character in its own format, the most runs a document can get.
QByteArray FormatPerCharacterPiece() {
    return "\\b a\\b0 b\\i c\\i0 d\\fs30 e\\fs20 f";
}

QByteArray UnicodePiece() {
    return "\\u8364?\\u-10179?\\u-8704?\\uc2\\u252??";
}

QByteArray ParagraphPiece() {
    return "x\\par ";
}

// Groups nested far beyond the depth limit: the reader drops their content.
QByteArray NestedGroups(int64_t size) {
    const auto depth = static_cast<qsizetype>(size / 2);
    return QByteArray(depth, '{') + "x" + QByteArray(depth, '}');
}

// `piece` repeated inside one document until it has about `size` bytes.
QByteArray Document(const QByteArray& piece, int64_t size) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}"
                     "{\\colortbl ;\\red128\\green64\\blue0;}\\f0\\fs20 ";
    while (rtf.size() < size)
        rtf += piece;
    rtf += '}';
    return rtf;
}

void Read(benchmark::State& state, const QByteArray& rtf) {
    const QString family = QStringLiteral("DejaVu Sans");
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> document(ReadRtf(rtf, family, nullptr));
        benchmark::DoNotOptimize(document->characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(rtf.size());
}

void BM_Description(benchmark::State& state) {
    Read(state, Document(DescriptionPiece(), state.range(0)));
}
void BM_FormatPerCharacter(benchmark::State& state) {
    Read(state, Document(FormatPerCharacterPiece(), state.range(0)));
}
void BM_Unicode(benchmark::State& state) {
    Read(state, Document(UnicodePiece(), state.range(0)));
}
void BM_Paragraphs(benchmark::State& state) {
    Read(state, Document(ParagraphPiece(), state.range(0)));
}
void BM_NestedGroups(benchmark::State& state) {
    Read(state, Document(NestedGroups(state.range(0)), state.range(0)));
}

// Reading and laying the document out in lines 400 pixels wide, as the round page shows it.
void LayOut(benchmark::State& state, const QByteArray& rtf) {
    const QString family = QStringLiteral("DejaVu Sans");
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> document(ReadRtf(rtf, family, nullptr));
        document->setTextWidth(400);
        benchmark::DoNotOptimize(document->size());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(rtf.size());
}

// A description that is one word without blanks.
void BM_LayOutUnbrokenText(benchmark::State& state) {
    LayOut(state, Document("x", state.range(0)));
}
// The same amount of ordinary words, for comparison.
void BM_LayOutWords(benchmark::State& state) {
    LayOut(state, Document("word ", state.range(0)));
}

constexpr int64_t kSmallest = 4 << 10;
constexpr int64_t kLargest = 1 << 20;

BENCHMARK(BM_Description)->RangeMultiplier(16)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_FormatPerCharacter)->RangeMultiplier(16)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_Unicode)->RangeMultiplier(16)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_Paragraphs)->RangeMultiplier(16)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_NestedGroups)->RangeMultiplier(16)->Range(kSmallest, kLargest)->Complexity();
BENCHMARK(BM_LayOutUnbrokenText)
    ->RangeMultiplier(4)
    ->Range(16 << 10, 256 << 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutWords)
    ->RangeMultiplier(4)
    ->Range(16 << 10, 256 << 10)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brixo

int main(int argc, char** argv) {
    // Documents need the application object for their fonts; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
