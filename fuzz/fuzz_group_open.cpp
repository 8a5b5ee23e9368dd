// Fuzzes opening and reading a group file, on its own and as a child group inside a mother.
#include "GroupFormat.h"
#include "GroupWalk.h"
#include "Invariant.h"
#include "Q7Group.h"
#include "TempDir.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace brixo::fuzz {

using test::TempDir;
using test::writeFile;
namespace {

constexpr const char* kChildName = "Child.q7g";

void PutInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

// The uncompressed stream of a group with one packed entry holding `data`, laid out byte by
// byte so that the mother does not depend on the writer under test.
std::vector<uint8_t> MotherStream(const uint8_t* data, size_t size) {
    std::vector<uint8_t> stream(kGroupHeaderSize + kGroupEntrySize, 0);
    std::memcpy(stream.data(), kGroupId.data(), kGroupId.size());
    PutInt32(stream, 28, 1);
    PutInt32(stream, 32, 2);
    PutInt32(stream, 36, 1);
    ScrambleHeader(stream.data(), kGroupHeaderSize);

    const size_t record = kGroupHeaderSize;
    std::memcpy(stream.data() + record, kChildName, std::strlen(kChildName));
    PutInt32(stream, record + 264, 1);
    PutInt32(stream, record + 268, static_cast<int32_t>(size));
    stream.insert(stream.end(), data, data + size);
    return stream;
}

// A valid mother must open and hand back its entry unchanged, whatever the entry holds.
void CheckMotherContent(const std::string& motherPath, const uint8_t* data, size_t size) {
    Q7Group mother;
    if (!mother.Open(motherPath)) {
        Abort("a valid mother does not open: " + mother.GetError());
    }
    std::vector<uint8_t> content;
    if (!mother.LoadEntry(kChildName, content)) {
        Abort("the mother's entry does not load: " + mother.GetError());
    }
    if (content != std::vector<uint8_t>(data, data + size)) {
        Abort("the mother's entry does not read back unchanged");
    }
    if (mother.IsChanged()) {
        Abort("reading a valid mother marked it as changed");
    }
    mother.Close();
}

} // namespace
} // namespace brixo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    static const TempDir scratch("brixo-fuzz-open-");
    const std::string groupPath = scratch.path("Input.q7g");
    const std::string motherPath = scratch.path("Mother.q7g");

    writeFile(scratch.path("Input.q7g"), {data, size});
    WalkGroupAt(groupPath);

    const std::vector<uint8_t> mother = MotherStream(data, size);
    writeFile(scratch.path("Mother.q7g"), {mother.data(), mother.size()});
    CheckMotherContent(motherPath, data, size);
    WalkGroupAt(motherPath + "/" + kChildName);
    scratch.sweep();
    return 0;
}
