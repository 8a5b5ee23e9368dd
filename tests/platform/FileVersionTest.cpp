// Reading the version marker from a file's bytes: the built engine stand-in, marker fixtures,
// markers across block boundaries.
#include "FileVersion.h"

#include "QtTestSupport.h"
#include "TempDir.h"
#include "VersionInfo.h"

#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brixo {
namespace {

using test::Q;
using test::ReadAll;
using test::TempDir;

// The trailing NUL is part of the marker; without it the reader returns no version.
std::string Marker(const std::string& text) {
    return "FileVersion=" + text + '\0';
}

// Every call overwrites the same file, so cases in one loop never see each other's content.
QString VersionOf(const TempDir& dir, const std::string& content) {
    const std::string path = dir.path("file.bin");
    test::writeFile(path, content);
    return ReadFileVersion(Q(path));
}

// The expected text joins major, minor, revision and serial with ", ", the form the built engine
// at ENGINE_PATH must carry.
TEST(FileVersion, EngineProgramCarriesTheFrontendVersion) {
    const QString expected = QStringLiteral("%1, %2, %3, %4")
                                 .arg(kVersionMajor)
                                 .arg(kVersionMinor)
                                 .arg(kVersionRevision)
                                 .arg(kFrontendSerial);
    EXPECT_EQ(ReadFileVersion(QStringLiteral(ENGINE_PATH)), expected);
}

TEST(FileVersion, MissingFileOrFolderGivesNoVersion) {
    TempDir dir;
    EXPECT_EQ(ReadFileVersion(Q(dir.path("missing.exe"))), QString());
    // A folder path gives an empty QString, just as a missing file does.
    EXPECT_EQ(ReadFileVersion(Q(dir.root())), QString());
}

TEST(FileVersion, OnlyAPrintableNulTerminatedTextCounts) {
    struct Case {
        std::string content;
        const char* expected;
    };
    // Exactly kMaxFileVersionLength characters are still accepted; one more rejects the text.
    const std::string longest(kMaxFileVersionLength, '9');
    // A partial "File" before the real marker, an empty version and a too-long version do not stop
    // the search, the first valid marker wins, and control bytes, the byte 0xE9, a missing NUL or
    // a lower-case name give no version.
    const std::vector<Case> cases{
        {"", ""},
        {"no marker in here", ""},
        {"ab" + Marker("1.2") + "cd", "1.2"},
        {"FileFile" + Marker("7"), "7"},
        {Marker("") + Marker("2, 0"), "2, 0"},
        {Marker("first") + Marker("second"), "first"},
        {"FileVersion=4, 1", ""}, // cut off before the NUL
        {Marker("ab\x01"
                "cd"),
         ""},
        {Marker("1\xE9"), ""},
        {Marker(longest), longest.c_str()},
        {Marker(longest + "9"), ""},
        // A text that runs too long may still hold the real marker.
        {"FileVersion=" + std::string(60, 'a') + Marker("3"), "3"},
        {"fileversion=5" + std::string(1, '\0'), ""},
    };
    TempDir dir;
    for (const Case& c : cases)
        EXPECT_EQ(VersionOf(dir, c.content), QString::fromLatin1(c.expected)) << c.content;
}

TEST(FileVersion, MarkerIsFoundAcrossBlockBoundaries) {
    const std::string marker = Marker("4, 1, 0, 14");
    // Offsets place the 24-byte marker so that it ends at the boundary, puts 13, 12 or 11 of its
    // bytes before it (splitting it around the 12-byte "FileVersion=" prefix), puts only its first
    // byte before it, starts exactly on it, or crosses the second boundary.
    const size_t block = static_cast<size_t>(kFileVersionBlockSize);
    TempDir dir;
    for (size_t offset : {size_t{0}, block - marker.size(), block - 13, block - 12, block - 11,
                          block - 6, block - 1, block, 2 * block - 3}) {
        // The filler 'F' puts a false start of the prefix right before the marker; '\0' and 'x' do
        // not.
        for (char filler : {'\0', 'x', 'F'}) {
            const std::string content =
                std::string(offset, filler) + marker + std::string(block / 2, filler);
            EXPECT_EQ(VersionOf(dir, content), QStringLiteral("4, 1, 0, 14"))
                << "offset " << offset << " filler " << int(filler);
        }
    }
}

TEST(FileVersion, FileIsReadNotRun) {
    TempDir dir;
    const std::string script = dir.path("program.sh");
    const std::string ranMark = dir.path("ran");
    // Running the script would create the ranMark file; the marker is appended after its exit.
    test::writeFile(script, "#!/bin/sh\ntouch '" + ranMark + "'\nexit 0\n" + Marker("9"));
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    EXPECT_EQ(ReadFileVersion(Q(script)), QStringLiteral("9"));
    // The version must come from scanning the bytes alone, so the executable script must never
    // run.
    EXPECT_FALSE(std::filesystem::exists(ranMark));
}

} // namespace
} // namespace brixo
