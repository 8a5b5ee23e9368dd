// The typed settings keys: names that match the string table, defaults, the keyboard reset.
#include "ConfigKeys.h"

#include "StringTable.h"

#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace brixo {
namespace {

using namespace config;

// Converts with QString::toStdString, which yields UTF-8, so table texts compare directly with the
// std::string and const char* names of the keys.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Remembers where every write went.
class RecordingStore : public MemoryConfigStore {
public:
    // Records each integer write as "section/name" before passing it on, so a test sees every key
    // written; text writes are not recorded.
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override {
        writes.emplace_back(std::string(section) + "/" + std::string(name));
        return MemoryConfigStore::WriteInt(section, name, value);
    }
    // Kept in call order with duplicates, so a key written twice shows up as a repeated entry.
    std::vector<std::string> writes;
};

TEST(ConfigKeys, SectionAndPatternNamesAreThoseOfTheStringTable) {
    const std::vector<std::pair<int, const char*>> names{
        {57464, kGeneralSection},
        {57472, kShowDlgsSection},
        {57465, kGraphicsSection},
        {57473, kSoundSection},
        {57463, kControlsSection},
        {57468, kPlayerPageSection},
        {57467, kPlayerCrewPageSection},
        {57462, kOrganisationName},
        {57344, kApplicationName},
        {57489, general::kFEFontName.defaultValue},
        {57490, general::kRXFontName.defaultValue},
    };
    // The streamed id names the failing entry in the test output.
    for (const auto& [id, name] : names)
        EXPECT_EQ(Utf8(Str(id)), name) << id;

    // Each keyboard key's name must equal table entry 57469 used as a printf format with the set
    // and key numbers, for every set and key in range; toLatin1 is needed because asprintf takes a
    // C format string.
    for (int set = 1; set <= controls::kKeyboardSets; ++set)
        for (int key = 1; key <= controls::kKeysPerSet; ++key)
            EXPECT_EQ(controls::KeyboardKey(set, key).name,
                      Utf8(QString::asprintf(Str(57469).toLatin1().constData(), set, key)));
    // Pad key names are checked only for pad 1, once for each command in kPadCommands.
    for (int command : controls::kPadCommands)
        EXPECT_EQ(controls::PadKey(1, command).name,
                  Utf8(QString::asprintf(Str(57470).toLatin1().constData(), 1, command)));
}

TEST(ConfigKeys, MissingAndMalformedValuesReadAsTheDefault) {
    MemoryConfigStore store;
    // An empty store gives each key its own default, and pad commands differ among themselves: 4
    // reads 7, 6 reads 8 and 10 reads 10.
    EXPECT_EQ(ReadInt(store, general::kFirstRun), 1);
    EXPECT_EQ(ReadInt(store, general::kFEFontSize), 8);
    EXPECT_EQ(ReadText(store, general::kLanguage), "DE");
    EXPECT_EQ(ReadInt(store, controls::KeyboardKey(2, 5)), 0);
    EXPECT_EQ(ReadInt(store, controls::PadKey(1, 4)), 7);
    EXPECT_EQ(ReadInt(store, controls::PadKey(1, 6)), 8);
    EXPECT_EQ(ReadInt(store, controls::PadKey(1, 10)), 10);
    EXPECT_EQ(ReadInt(store, showdlgs::ShowMessage(57523)), 1);
    // Participant 0 defaults to a name while participant 3 defaults to an empty text.
    EXPECT_EQ(ReadText(store, playerpage::Participant(0)), "Zavize");
    EXPECT_EQ(ReadText(store, playerpage::Participant(3)), "");

    // A non-numeric text stored under an integer key reads as that key's default 8, not as 0.
    store.WriteText("General", "FEFontSize", "zwölf");
    EXPECT_EQ(ReadInt(store, general::kFEFontSize), 8);
}

TEST(ConfigKeys, WrittenValuesReplaceTheDefaultUnderTheirOwnName) {
    MemoryConfigStore store;
    // ShowMessage keys are named by the bare message number under "ShowDlgs", so writing 57421
    // leaves 57403 at its default 1.
    ASSERT_TRUE(Write(store, showdlgs::ShowMessage(57421), 0));
    ASSERT_TRUE(Write(store, playerpage::Participant(0), "Jürgen"));
    ASSERT_TRUE(Write(store, playercrewpage::kSortColumn, 3));

    EXPECT_EQ(store.FindInt("ShowDlgs", "57421"), 0);
    EXPECT_EQ(ReadInt(store, showdlgs::ShowMessage(57403)), 1);
    EXPECT_EQ(store.FindText("PlayerPage", "Participant0"), "Jürgen");
    // The sort columns of the pages are kept apart by their sections.
    EXPECT_EQ(ReadInt(store, playercrewpage::kSortColumn), 3);
    EXPECT_EQ(ReadInt(store, playerpage::kSortColumn), 0);
    EXPECT_EQ(ReadInt(store, unitselectdlg::kSortColumn), 0);
}

TEST(ConfigKeys, DefaultKeyboardWritesFortyKeys) {
    RecordingStore store;
    ASSERT_TRUE(WriteDefaultKeyboard(store));

    // Forty writes with forty distinct names means no key was written twice.
    EXPECT_EQ(store.writes.size(), 40u);
    EXPECT_EQ(std::set<std::string>(store.writes.begin(), store.writes.end()).size(), 40u);
    // Only a sample of keys is checked, taken from the first, middle and last places of the sets.
    const std::vector<std::pair<const char*, int32_t>> expected{
        {"Kbd1Key1", 81},  {"Kbd1Key9", 67},  {"Kbd1Key10", 226}, {"Kbd2Key1", 103},
        {"Kbd2Key10", 96}, {"Kbd3Key6", 192}, {"Kbd3Key7", 188},  {"Kbd3Key9", 189},
        {"Kbd3Key10", 77}, {"Kbd4Key1", 49},  {"Kbd4Key10", 48},
    };
    for (const auto& [name, code] : expected)
        EXPECT_EQ(store.FindInt("Controls", name), code) << name;
}

TEST(ConfigKeys, DefaultKeyboardReportsAStoreThatRefusesWrites) {
    MemoryConfigStore store;
    // With writes refused, WriteDefaultKeyboard must report the failure as false instead of
    // ignoring it.
    store.SetReadOnly(true);
    EXPECT_FALSE(WriteDefaultKeyboard(store));
}

} // namespace
} // namespace brixo
