// Speed of writing and reading group files against plain zlib doing the same work on the same
// bytes: gzip at level 1 of all files' contents, and its decompression.
#include "GroupTree.h"
#include "Q7Group.h"
#include "RatioReporter.h"
#include "SampleFolder.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace brixo::bench {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeed = 20240611;
constexpr size_t kZlibChunk = 64 * 1024;

struct SampleFile {
    std::string relativePath;
    size_t size = 0;
};

struct BenchData {
    std::string workDir;             // temporary, ending with '/', removed at the end
    SampleFolder sample;             // the folder that is packed
    std::vector<SampleFile> listing; // its files in sorted listing order
    std::string groupPath;           // packed once at start; read by the reading benchmarks
    std::string gzipPath;            // all contents as one gzip stream, for the zlib baselines
    std::vector<uint8_t> contents;   // all files' contents back to back, in listing order
};

BenchData* data = nullptr;

void CountContentBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data->sample.totalBytes));
}

double FileBytes(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<double>(size);
}

// The error text of a tree operation, or the group's when opening failed already.
std::string ErrorOf(const std::string& treeError, const Q7Group& group) {
    return treeError.empty() ? group.GetError() : treeError;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    buffer.resize(static_cast<size_t>(fs::file_size(path)));
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    return got == static_cast<ssize_t>(buffer.size());
}

// The baseline of writing: list the folder, read every file from disk, gzip the concatenation
// at level 1 into one file. The same bytes, the same reading and one output file, as a packer
// of a folder must do, without any archive structure.
bool GzipFilesOfFolder(const std::string& root, const std::string& target) {
    gzFile out = gzopen(target.c_str(), "wb1");
    if (out == nullptr) {
        return false;
    }
    std::vector<uint8_t> buffer;
    bool ok = true;
    for (const std::string& file : ListFilesSorted(root)) {
        ok = ok && ReadWholeFile(file, buffer) &&
             gzwrite(out, buffer.data(), static_cast<unsigned>(buffer.size())) ==
                 static_cast<int>(buffer.size());
    }
    return gzclose(out) == Z_OK && ok;
}

bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return ok;
}

// The same, made durable the way a careful writer replaces a file: write a temporary file,
// force it to disk, rename it over the target, force the folder to disk.
bool GzipFilesOfFolderDurably(const std::string& root, const std::string& target) {
    const std::string temporary = target + ".tmp";
    return GzipFilesOfFolder(root, temporary) && SyncPath(temporary) &&
           ::rename(temporary.c_str(), target.c_str()) == 0 &&
           SyncPath(fs::path(target).parent_path().string());
}

// Reads the files in listing order into `listing` and, back to back, into `contents`.
void ReadSampleFiles(const std::string& root, std::vector<SampleFile>& listing,
                     std::vector<uint8_t>& contents) {
    std::vector<uint8_t> buffer;
    for (const std::string& file : ListFilesSorted(root)) {
        if (!ReadWholeFile(file, buffer)) {
            throw std::runtime_error("cannot read " + file);
        }
        listing.push_back({file.substr(root.size()), buffer.size()});
        contents.insert(contents.end(), buffer.begin(), buffer.end());
    }
}

// ---- Writing ----

void BM_Write_PackFolder(benchmark::State& state) {
    const std::string target = data->workDir + "Written.q7g";
    std::string error;
    for (auto _ : state) {
        if (!PackFolder(data->sample.root, target, error)) {
            state.SkipWithError(("PackFolder: " + error).c_str());
            break;
        }
    }
    CountContentBytes(state);
    state.counters["file_bytes"] = FileBytes(target);
}

void BM_Write_ZlibFiles(benchmark::State& state) {
    const std::string target = data->workDir + "Written.gz";
    for (auto _ : state) {
        if (!GzipFilesOfFolder(data->sample.root, target)) {
            state.SkipWithError("gzip of the files failed");
            break;
        }
    }
    CountContentBytes(state);
    state.counters["file_bytes"] = FileBytes(target);
}

void BM_Write_ZlibFilesDurable(benchmark::State& state) {
    const std::string target = data->workDir + "WrittenDurably.gz";
    for (auto _ : state) {
        if (!GzipFilesOfFolderDurably(data->sample.root, target)) {
            state.SkipWithError("durable gzip of the files failed");
            break;
        }
    }
    CountContentBytes(state);
}

// Compression alone, no files: the floor that any gzip level-1 writer stands on.
void BM_Write_DeflateMemory(benchmark::State& state) {
    std::vector<uint8_t> out(compressBound(static_cast<uLong>(data->contents.size())) + 64);
    size_t produced = 0;
    for (auto _ : state) {
        z_stream stream{};
        // Window bits 15 + 16: a gzip wrapper, as in a group file.
        if (deflateInit2(&stream, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            state.SkipWithError("deflateInit2 failed");
            break;
        }
        stream.next_in = data->contents.data();
        stream.avail_in = static_cast<uInt>(data->contents.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        const int result = deflate(&stream, Z_FINISH);
        produced = stream.total_out;
        deflateEnd(&stream);
        if (result != Z_STREAM_END) {
            state.SkipWithError("deflate failed");
            break;
        }
    }
    CountContentBytes(state);
    state.counters["file_bytes"] = static_cast<double>(produced);
}

// ---- Reading ----

// Reads every entry in table order, descending into child groups through their mother.
bool ReadAllEntries(Q7Group& group, std::vector<uint8_t>& buffer, uint64_t& bytes) {
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.AccessNextEntry("*.*")) {
        if (entry->Packed) {
            const std::string name = entry->FileName;
            Q7Group child;
            if (!child.OpenAsChild(&group, name) || !ReadAllEntries(child, buffer, bytes)) {
                return false;
            }
            child.Close();
            continue;
        }
        buffer.resize(static_cast<size_t>(entry->Size));
        if (!group.Read(buffer.data(), buffer.size())) {
            return false;
        }
        bytes += buffer.size();
    }
    return true;
}

void BM_Read_GroupEntries(benchmark::State& state) {
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        Q7Group group;
        uint64_t bytes = 0;
        if (!group.Open(data->groupPath) || !ReadAllEntries(group, buffer, bytes)) {
            state.SkipWithError(("reading the group: " + group.GetError()).c_str());
            break;
        }
        if (bytes != data->sample.totalBytes) {
            state.SkipWithError("the group's entries do not add up to the folder's bytes");
            break;
        }
        group.Close();
    }
    CountContentBytes(state);
}

void BM_Read_VerifyGroup(benchmark::State& state) {
    for (auto _ : state) {
        Q7Group group;
        std::string error;
        if (!group.Open(data->groupPath) || !VerifyGroup(group, error)) {
            state.SkipWithError(("VerifyGroup: " + ErrorOf(error, group)).c_str());
            break;
        }
        group.Close();
    }
    CountContentBytes(state);
}

// gzread of a whole file in large chunks; returns the decompressed size, -1 on failure.
int64_t GunzipFile(const std::string& path, std::vector<uint8_t>& buffer) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (in == nullptr) {
        return -1;
    }
    buffer.resize(kZlibChunk);
    int64_t total = 0;
    int got = 0;
    while ((got = gzread(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        total += got;
    }
    const bool clean = got == 0 && gzclose(in) == Z_OK;
    return clean ? total : -1;
}

// The baseline of reading: the gzip stream of all contents, read through in large chunks.
void BM_Read_ZlibContents(benchmark::State& state) {
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        if (GunzipFile(data->gzipPath, buffer) != static_cast<int64_t>(data->sample.totalBytes)) {
            state.SkipWithError("gunzip of the contents failed");
            break;
        }
    }
    CountContentBytes(state);
}

// The group file itself through plain gzread: the same compressed bytes, no archive logic.
void BM_Read_ZlibGroupFile(benchmark::State& state) {
    std::vector<uint8_t> buffer;
    int64_t streamBytes = 0;
    for (auto _ : state) {
        streamBytes = GunzipFile(data->groupPath, buffer);
        if (streamBytes < 0) {
            state.SkipWithError("gunzip of the group file failed");
            break;
        }
    }
    CountContentBytes(state);
    state.counters["stream_bytes"] = static_cast<double>(streamBytes);
}

void BM_Read_InflateMemory(benchmark::State& state) {
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(data->contents.size())) + 64);
    uLongf packedSize = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &packedSize, data->contents.data(),
                  static_cast<uLong>(data->contents.size()), 1) != Z_OK) {
        state.SkipWithError("compress2 failed");
        return;
    }
    std::vector<uint8_t> out(data->contents.size());
    for (auto _ : state) {
        uLongf outSize = static_cast<uLongf>(out.size());
        if (uncompress(out.data(), &outSize, packed.data(), packedSize) != Z_OK) {
            state.SkipWithError("inflate failed");
            break;
        }
    }
    CountContentBytes(state);
}

// ---- Unpacking (informational: creating hundreds of files costs more than decompressing) ----

void RemoveUnpacked(benchmark::State& state, const std::string& folder) {
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
}

void BM_Unpack_Group(benchmark::State& state) {
    const std::string target = data->workDir + "Unpacked/";
    for (auto _ : state) {
        RemoveUnpacked(state, target);
        Q7Group group;
        std::string error;
        if (!group.Open(data->groupPath) || !UnpackGroup(group, target, error)) {
            state.SkipWithError(("UnpackGroup: " + ErrorOf(error, group)).c_str());
            break;
        }
        group.Close();
    }
    CountContentBytes(state);
}

// The baseline: decompress the contents stream and write each file into the same tree.
bool GunzipIntoFiles(const std::string& gzipPath, const std::vector<SampleFile>& listing,
                     const std::string& target) {
    gzFile in = gzopen(gzipPath.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    std::vector<uint8_t> buffer;
    bool ok = true;
    for (const SampleFile& file : listing) {
        buffer.resize(file.size);
        const fs::path path = target + file.relativePath;
        fs::create_directories(path.parent_path());
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ok = ok && out != nullptr &&
             gzread(in, buffer.data(), static_cast<unsigned>(buffer.size())) ==
                 static_cast<int>(buffer.size()) &&
             std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
        ok = out != nullptr && std::fclose(out) == 0 && ok;
    }
    return gzclose(in) == Z_OK && ok;
}

void BM_Unpack_ZlibFiles(benchmark::State& state) {
    const std::string target = data->workDir + "UnpackedZlib/";
    for (auto _ : state) {
        RemoveUnpacked(state, target);
        if (!GunzipIntoFiles(data->gzipPath, data->listing, target)) {
            state.SkipWithError("gunzip into files failed");
            break;
        }
    }
    CountContentBytes(state);
}

#define GROUP_BENCHMARK(function) BENCHMARK(function)->UseRealTime()->Unit(benchmark::kMillisecond)

GROUP_BENCHMARK(BM_Write_PackFolder);
GROUP_BENCHMARK(BM_Write_ZlibFiles);
GROUP_BENCHMARK(BM_Write_ZlibFilesDurable);
GROUP_BENCHMARK(BM_Write_DeflateMemory);
GROUP_BENCHMARK(BM_Read_GroupEntries);
GROUP_BENCHMARK(BM_Read_VerifyGroup);
GROUP_BENCHMARK(BM_Read_ZlibContents);
GROUP_BENCHMARK(BM_Read_ZlibGroupFile);
GROUP_BENCHMARK(BM_Read_InflateMemory);
GROUP_BENCHMARK(BM_Unpack_Group);
GROUP_BENCHMARK(BM_Unpack_ZlibFiles);

std::vector<RatioCheck> RatioChecks() {
    return {
        {"write: PackFolder / gzip wb1 of the files", "BM_Write_PackFolder", "BM_Write_ZlibFiles",
         1.15},
        {"write: PackFolder / the same made durable (fsync, rename)", "BM_Write_PackFolder",
         "BM_Write_ZlibFilesDurable", 0},
        {"write: PackFolder / in-memory deflate", "BM_Write_PackFolder", "BM_Write_DeflateMemory",
         0},
        {"read: group entries / gzread of the contents", "BM_Read_GroupEntries",
         "BM_Read_ZlibContents", 1.15},
        {"read: group entries / gzread of the group file", "BM_Read_GroupEntries",
         "BM_Read_ZlibGroupFile", 0},
        {"read: group entries / in-memory inflate", "BM_Read_GroupEntries", "BM_Read_InflateMemory",
         0},
        {"read: VerifyGroup / gzread of the contents", "BM_Read_VerifyGroup",
         "BM_Read_ZlibContents", 0},
        {"unpack: UnpackGroup / gunzip into files", "BM_Unpack_Group", "BM_Unpack_ZlibFiles", 0},
    };
}

// Generates the sample folder in `workDir` and packs it once as a group and as a gzip stream.
void Prepare(BenchData& prepared) {
    prepared.sample = GenerateSampleFolder(prepared.workDir + "Sample/", kSeed);
    prepared.groupPath = prepared.workDir + "Sample.q7g";
    prepared.gzipPath = prepared.workDir + "Sample.gz";
    ReadSampleFiles(prepared.sample.root, prepared.listing, prepared.contents);
    std::string error;
    if (!PackFolder(prepared.sample.root, prepared.groupPath, error)) {
        throw std::runtime_error("PackFolder: " + error);
    }
    if (!GzipFilesOfFolder(prepared.sample.root, prepared.gzipPath)) {
        throw std::runtime_error("cannot gzip the sample files");
    }
    std::printf("Sample folder: %zu files in %d sub-folders, %llu bytes; group file %llu bytes, "
                "gzip of the contents %llu bytes\n",
                prepared.sample.files.size(), prepared.sample.folderCount,
                static_cast<unsigned long long>(prepared.sample.totalBytes),
                static_cast<unsigned long long>(fs::file_size(prepared.groupPath)),
                static_cast<unsigned long long>(fs::file_size(prepared.gzipPath)));
}

} // namespace
} // namespace brixo::bench

int main(int argc, char** argv) {
    using namespace brixo::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    BenchData prepared;
    int status = 0;
    try {
        brixo::test::TempDir workDir("bench_group.");
        if (std::getenv("BENCH_KEEP") != nullptr) {
            workDir.keep();
            std::printf("Files kept in %s\n", workDir.root().c_str());
        }
        prepared.workDir = workDir.root();
        Prepare(prepared);
        data = &prepared;
        RatioReporter reporter(RatioChecks());
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_group: %s\n", e.what());
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}
