// Checks the committed string tables against each other and the English bundle built from them.
#include "LanguageBundle.h"
#include "QtTestSupport.h"
#include "StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Checks the committed de.txt and en.txt string tables against each other, then checks the
// compiled English bundle against en.txt. Each table is parsed once into key and text pairs in
// file order and cached. Small helpers reduce those pairs to what each test compares: key lists,
// texts by key, printf placeholders, mnemonic letters and dialog prefixes. German is the
// reference: English must have the same keys in the same order and keep each German text's
// placeholders, '|' separators, escaped line breaks, mnemonics, filter patterns and technical
// values. The EnglishBundle fixture finds the built bundle's folder from EN_BUNDLE, loads it and
// reads texts back through Str and Strings.
struct Entry {
    QString key;
    QString text; // as written in the file, escapes not resolved
};

// STRING_TABLE_DIR comes from the build, so the tests read the committed source tables rather than
// copies in a bundle.
QString TablePath(const QString& name) {
    return QStringLiteral(STRING_TABLE_DIR) + u'/' + name;
}

// The entries of a table file in file order.
std::vector<Entry> ReadEntries(const QString& name) {
    QFile file(TablePath(name));
    // An unreadable table is recorded as a failure and yields no entries, so the calling test
    // still runs on an empty table.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<Entry> entries;
    // The file is decoded as UTF-8 and split on '\n' only, so a '\r' before the newline stays at
    // the end of the text.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first '=' separates key from text: "A=b=c" gives key "A" and text "b=c".
        const qsizetype separator = line.indexOf(u'=');
        // 0 means the line starts with '=' (empty key) and -1 means it has no '=' at all; both are
        // reported and skipped.
        if (separator <= 0) {
            ADD_FAILURE() << name.toStdString() << ": line without key: " << line.toStdString();
            continue;
        }
        entries.push_back({line.left(separator), line.mid(separator + 1)});
    }
    return entries;
}

const std::vector<Entry>& German() {
    // The function-local static parses each file only on first use, so one parse serves every test
    // and any read failure is reported in whichever test reads the file first.
    static const std::vector<Entry> entries = ReadEntries(u"de.txt"_s);
    return entries;
}

const std::vector<Entry>& English() {
    static const std::vector<Entry> entries = ReadEntries(u"en.txt"_s);
    return entries;
}

// Duplicates and order are kept, because the key test depends on them to find doubled and
// reordered keys.
QList<QString> Keys(const std::vector<Entry>& entries) {
    QList<QString> keys;
    for (const Entry& entry : entries)
        keys.append(entry.key);
    return keys;
}

// For a repeated key, insert overwrites, so the later text wins.
QHash<QString, QString> TextsByKey(const std::vector<Entry>& entries) {
    QHash<QString, QString> texts;
    for (const Entry& entry : entries)
        texts.insert(entry.key, entry.text);
    return texts;
}

// The printf placeholders of a text in order: %s, %d, %i (with width or flags) and %%.
QList<QString> Placeholders(const QString& text) {
    // Flags, width and precision may come before the conversion letter: "Won %5d of %s, 100%%"
    // yields "%5d", "%s", "%%".
    static const QRegularExpression placeholder(u"%(?:%|[-+ #0-9.]*[sdiuxc])"_s);
    QList<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    return found;
}

// The mnemonic letter of a text ("&Reset" gives 'r'), or an empty text when it has none.
QString Mnemonic(const QString& text) {
    const qsizetype amp = text.indexOf(u'&');
    // Only the first '&' counts, and a '&' as the last character gives no mnemonic; lowering the
    // letter makes "&Reset" and "&reset" equal.
    return amp >= 0 && amp + 1 < text.size() ? text.mid(amp + 1, 1).toLower() : QString();
}

// The dialog part of a dialog text key ("D138.1209" gives "D138"); empty for other keys.
QString DialogOf(const QString& key) {
    // section takes everything before the first '.', so a 'D' key without any '.' yields the whole
    // key.
    return key.startsWith(u'D') ? key.section(u'.', 0, 0) : QString();
}

TEST(StringTableFiles, EnglishHasExactlyTheGermanKeysInTheSameOrder) {
    const QList<QString> german = Keys(German());
    const QList<QString> english = Keys(English());
    // Without this guard, an unreadable de.txt would let every later check pass on empty lists.
    ASSERT_FALSE(german.isEmpty());

    const QSet<QString> germanSet(german.begin(), german.end());
    const QSet<QString> englishSet(english.begin(), english.end());
    // A set smaller than its list means de.txt repeats a key; a repeat in en.txt is caught by the
    // list comparison below.
    EXPECT_EQ(germanSet.size(), german.size()) << "de.txt has a key twice";
    for (const QString& key : germanSet - englishSet)
        ADD_FAILURE() << "missing in en.txt: " << key.toStdString();
    for (const QString& key : englishSet - germanSet)
        ADD_FAILURE() << "not in de.txt: " << key.toStdString();
    EXPECT_EQ(english, german) << "en.txt keys are out of order or doubled";
}

TEST(StringTableFiles, NoTextIsEmpty) {
    for (const auto* table : {&German(), &English()})
        for (const Entry& entry : *table)
            EXPECT_FALSE(entry.text.isEmpty()) << entry.key.toStdString();
}

TEST(StringTableFiles, TranslationsKeepPlaceholdersListsLineBreaksAndMnemonics) {
    const QHash<QString, QString> english = TextsByKey(English());
    for (const Entry& german : German()) {
        if (!english.contains(german.key))
            continue; // reported by the key test
        const QString translated = english.value(german.key);
        SCOPED_TRACE(german.key.toStdString() + "=" + translated.toStdString());
        // Placeholders are compared as ordered lists, so turning "%s … %d" into "%d … %s" fails
        // even though both are still present.
        EXPECT_EQ(Placeholders(translated), Placeholders(german.text));
        EXPECT_EQ(translated.count(u'|'), german.text.count(u'|'));
        // This counts the two-character escape as written, because texts keep their escapes
        // unresolved.
        EXPECT_EQ(translated.count(u"\\n"_s), german.text.count(u"\\n"_s));
        // Only the presence of a mnemonic must match; the letter itself may differ between
        // languages.
        EXPECT_EQ(Mnemonic(translated).isEmpty(), Mnemonic(german.text).isEmpty());
    }
}

TEST(StringTableFiles, MnemonicsStayUniqueWithinEachDialog) {
    // Dialog -> mnemonic letter -> the keys that use it.
    using Letters = QHash<QString, QList<QString>>;
    // Only entries that have a dialog key and a mnemonic are grouped; every other entry is left
    // out.
    const auto lettersByDialog = [](const std::vector<Entry>& table) {
        QHash<QString, Letters> dialogs;
        for (const Entry& entry : table)
            if (!DialogOf(entry.key).isEmpty() && !Mnemonic(entry.text).isEmpty())
                dialogs[DialogOf(entry.key)][Mnemonic(entry.text)].append(entry.key);
        return dialogs;
    };
    const QHash<QString, Letters> german = lettersByDialog(German());
    const QHash<QString, Letters> english = lettersByDialog(English());
    for (auto dialog = english.cbegin(); dialog != english.cend(); ++dialog) {
        const Letters& germanLetters = german.value(dialog.key());
        const bool germanUnique =
            std::all_of(germanLetters.cbegin(), germanLetters.cend(),
                        [](const QList<QString>& keys) { return keys.size() == 1; });
        // English is held to unique letters only in dialogs where German has them; a dialog that
        // German lacks gives an empty hash, which counts as unique.
        if (!germanUnique)
            continue;
        for (auto letter = dialog->cbegin(); letter != dialog->cend(); ++letter)
            EXPECT_EQ(letter->size(), 1)
                << dialog.key().toStdString() << " uses '" << letter.key().toStdString() << "' for "
                << letter->join(u' ').toStdString();
    }
}

TEST(StringTableFiles, TextsThatAreNeverShownStayAsInGerman) {
    // Registry sections and value names, file and library names, the instance lock name and the
    // font face names: the program looks these up, so a translation would break it.
    const char* const technicalKeys[] = {"57364", "57365", "57400", "57444", "57446", "57461",
                                         "57462", "57463", "57464", "57465", "57467", "57468",
                                         "57469", "57470", "57472", "57473", "57489", "57490",
                                         "57491", "57496", "57509", "57511", "57512"};
    const QHash<QString, QString> german = TextsByKey(German());
    const QHash<QString, QString> english = TextsByKey(English());
    // Each key must exist in de.txt, so a removed key fails here instead of passing silently, and
    // the English text must match the German one exactly.
    for (const char* key : technicalKeys) {
        const QString id = QString::fromLatin1(key);
        ASSERT_TRUE(german.contains(id)) << key;
        EXPECT_EQ(english.value(id), german.value(id)) << key;
    }
}

TEST(StringTableFiles, FileDialogFiltersKeepTheirPatterns) {
    const QHash<QString, QString> english = TextsByKey(English());
    for (const Entry& german : German()) {
        // A text ending in "||" is treated as a file dialog filter.
        if (!german.text.endsWith(u"||"_s))
            continue;
        const QString translated = english.value(german.key);
        EXPECT_TRUE(translated.endsWith(u"||"_s)) << german.key.toStdString();
        // section(u'|', 1) keeps everything after the first '|'. For "Games (*.g)|*.g||" that is
        // "*.g||", so the description may be translated but the patterns must not change.
        EXPECT_EQ(translated.section(u'|', 1), german.text.section(u'|', 1))
            << german.key.toStdString();
    }
}

class EnglishBundle : public ::testing::Test {
protected:
    // Enumerate and Load take a folder, so the fixture passes the folder that holds the EN_BUNDLE
    // file.
    const QString folder = QFileInfo(QStringLiteral(EN_BUNDLE)).absolutePath();
    LanguageBundle bundle;
};

TEST_F(EnglishBundle, IsListedAsEnglish) {
    const std::vector<Language> languages = LanguageBundle::Enumerate(folder);
    const bool listed = std::any_of(languages.begin(), languages.end(), [](const Language& l) {
        return l.code == u"EN"_s && l.name == u"English"_s;
    });
    EXPECT_TRUE(listed) << "no EN bundle named English in " << folder.toStdString();
}

TEST_F(EnglishBundle, LoadsAndGivesEveryTextOfTheEnglishTable) {
    ASSERT_TRUE(bundle.Load(folder, u"EN"_s)) << EN_BUNDLE;
    EXPECT_EQ(Str(57359), u"Animals"_s);
    EXPECT_EQ(Str("D148.2"), u"&Cancel"_s);

    // The bundle must carry the current en.txt, not an older build of it.
    StringTable english;
    ASSERT_TRUE(english.AddFile(TablePath(u"en.txt"_s)));
    // Keys come from a freshly parsed en.txt, so every text in the current table must come back
    // unchanged through the loaded bundle.
    for (const QString& key : english.Keys())
        EXPECT_EQ(Strings().Text(key), english.Text(key)) << key.toStdString();
}

} // namespace
} // namespace brixo
