// Tests of the RTF reader: a table of description snippets and what the document shows of them.
#include "RtfReader.h"

#include "UiTestSupport.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace brixo {
namespace {

// The face handed to every ReadRtf call here; EveryRunHasTheConfiguredFace checks that it wins
// over any font the RTF's own font table names.
const QString kFamily = QStringLiteral("DejaVu Sans");

// The reader returns a raw pointer with no parent, so the document is wrapped to be freed at the
// end of each test; DocumentBelongsToTheParent covers the case with a parent.
std::unique_ptr<QTextDocument> Read(const QByteArray& rtf) {
    return std::unique_ptr<QTextDocument>(ReadRtf(rtf, kFamily, nullptr));
}

// The document as one line: paragraphs separated by "|", a paragraph that is not left-aligned
// led by "<c>", "<r>" or "<j>", and every run with a formatting led by its attributes in braces
// (b bold, i italic, u underline, the point size, the colour).
QString Describe(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString paragraph;
        // The mask drops vertical flags so only the horizontal part is compared; left or unset
        // alignment adds no marker, which is why "links" in the Alignment snippet shows bare.
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (alignment == Qt::AlignHCenter)
            paragraph += QStringLiteral("<c>");
        else if (alignment == Qt::AlignRight)
            paragraph += QStringLiteral("<r>");
        else if (alignment == Qt::AlignJustify)
            paragraph += QStringLiteral("<j>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QStringList attributes;
            // Only the exact Bold weight counts, so any other weight shows no "b".
            if (format.fontWeight() == QFont::Bold)
                attributes << QStringLiteral("b");
            if (format.fontItalic())
                attributes << QStringLiteral("i");
            if (format.fontUnderline())
                attributes << QStringLiteral("u");
            // Size and colour appear only when the run sets them itself, not as inherited
            // defaults; that is how "\cf0" with a default colour entry shows no colour at all.
            if (format.hasProperty(QTextFormat::FontPointSize))
                attributes << QString::number(format.fontPointSize()) + QStringLiteral("pt");
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                attributes << format.foreground().color().name();
            if (!attributes.isEmpty())
                paragraph += u'{' + attributes.join(u',') + u'}';
            paragraph += fragment.text();
        }
        paragraphs << paragraph;
    }
    // An empty paragraph gives an empty string between separators, so "a\par\par b" shows as
    // "a||b".
    return paragraphs.join(u'|');
}

// One table row; name becomes the gtest name, so it must be unique and use only letters, digits
// and underscores.
struct Snippet {
    const char* name;
    QByteArray rtf;
    // Converted with fromUtf8 before comparing, so rows can spell the expected characters
    // directly, while rtf holds the raw input bytes.
    const char* shown; // UTF-8
};

class RtfSnippetTest : public testing::TestWithParam<Snippet> {};

TEST_P(RtfSnippetTest, ShowsTheSnippet) {
    const Snippet& snippet = GetParam();
    const auto document = Read(snippet.rtf);
    // On failure the input is printed too; constData stops at the first NUL byte.
    EXPECT_EQ(Describe(*document), QString::fromUtf8(snippet.shown)) << snippet.rtf.constData();
}

// Wraps "x" in depth groups between "a" and "b", e.g. depth 2 gives "{\rtf1 a{{x}}b}". With 100
// the x stays, with 500 it is dropped while a and b survive.
QByteArray Nested(int depth) {
    return "{\\rtf1 a" + QByteArray(depth, '{') + "x" + QByteArray(depth, '}') + "b}";
}

const Snippet kSnippets[] = {
    {"Paragraphs", "{\\rtf1\\ansi Hallo\\par Welt}", "Hallo|Welt"},
    {"LastParagraphMarkAddsNoLine", "{\\rtf1 a\\par\\par b\\par}", "a||b"},
    {"BackslashNewlineIsParagraph", "{\\rtf1 a\\\nb\\\r\nc}", "a|b|c"},
    {"LineBreak", "{\\rtf1 a\\line b}", "a\u2028b"},
    {"RawLineEndsIgnored", "{\\rtf1 a\r\nb\n}", "ab"},
    {"Tab", "{\\rtf1 a\\tab b}", "a\tb"},
    {"BoldOnAndOff", "{\\rtf1 a\\b b\\b0 c}", "a{b}bc"},
    {"ItalicInGroupEndsWithIt", "{\\rtf1 {\\i x}y}", "{i}xy"},
    {"UnderlineOffByZeroAndNone", "{\\rtf1\\ul a\\ul0 b\\ul c\\ulnone d}", "{u}ab{u}cd"},
    {"PlainResetsCharacters", "{\\rtf1\\b\\i\\fs30 x\\plain y}", "{b,i,15pt}xy"},
    {"FontSizeInHalfPoints", "{\\rtf1\\fs32 x}", "{16pt}x"},
    {"FontSizeClamped", "{\\rtf1\\fs1000 x\\fs0 y\\fs-5 z}", "{100pt}x{1pt}yz"},
    {"Colours",
     "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
     "\\cf1 r\\cf2 b\\cf0 d\\cf9 e}",
     "{#ff0000}r{#0000ff}bde"},
    {"ColourTableWithoutDefaultEntry", "{\\rtf1{\\colortbl\\red0\\green128\\blue0;}\\cf0 g}",
     "{#008000}g"},
    {"HexBytesAreWindows1252", "{\\rtf1 Gr\\'fc\\'dfe \\'80\\'85}", "Grüße €…"},
    {"BrokenHexEscapeShowsNothing", "{\\rtf1 a\\'zb\\'4}", "azb"},
    {"RawHighBytesAreWindows1252", "{\\rtf1 \xe4\x93x\x94}", "ä“x”"},
    {"UnicodeWithOneReplacement", "{\\rtf1 \\u8364?x}", "€x"},
    {"UnicodeWithTwoReplacements", "{\\rtf1\\uc2 \\u8364??x}", "€x"},
    {"UnicodeWithoutReplacement", "{\\rtf1\\uc0 \\u8364 x}", "€x"},
    {"UnicodeReplacementIsAHexByte", "{\\rtf1 \\u252\\'fcber}", "über"},
    {"UnicodeReplacementIsAControlWord", "{\\rtf1 \\u252\\bullet ber}", "über"},
    {"BraceEndsTheReplacement", "{\\rtf1\\uc3 {\\u252?}x}", "üx"},
    {"ReplacementCountBelongsToTheGroup", "{\\rtf1{\\uc2 a}\\u252?b}", "aüb"},
    {"NegativeUnicode", "{\\rtf1 \\u-223?}", "Ａ"},
    {"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
    {"LoneSurrogates", "{\\rtf1 \\u-10179?x\\u-8704?}", "\xef\xbf\xbdx\xef\xbf\xbd"},
    {"UnicodeOutOfRange", "{\\rtf1 \\u70000?}", "\xef\xbf\xbd"},
    {"ControlCharactersDropped",
     "{\\rtf1 a\\u7?\\'01\x02"
     "b}",
     "ab"},
    {"SkippedDestinations",
     "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
     "{\\*\\generator Riched20;}{\\*\\unknown x}{\\pict\\wmetafile8 0102}{\\header h}A}",
     "A"},
    {"FieldResultShown", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}", "Link"},
    {"UnknownWordsIgnored", "{\\rtf1\\foo\\bar12 x\\baz-3 y\\deflang1031 z}", "xyz"},
    {"ControlSymbols", "{\\rtf1 \\{\\}\\\\\\~a\\-b\\_c}", "{}\\\u00a0ab\u2011c"},
    {"Punctuation", "{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote \\endash\\emdash}",
     "‘a’“b”–—"},
    {"BinaryDataSkipped", "{\\rtf1{\\pict\\bin4 }}}}}x}", "x"},
    {"BinaryLengthBeyondTheEnd", "{\\rtf1 a{\\pict\\bin99999 xy", "a"},
    {"HiddenText", "{\\rtf1 a{\\v secret}b\\v c\\v0 d}", "abd"},
    {"Alignment", "{\\rtf1\\qc Mitte\\par\\pard links\\par\\qr r\\par\\qj j}",
     "<c>Mitte|links|<r>r|<j>j"},
    {"TextAfterTheDocumentIgnored", "{\\rtf1 a}b{c}", "a"},
    {"UnclosedGroups", "{\\rtf1 {\\b a", "{b}a"},
    {"BackslashAtTheEnd", "{\\rtf1 a\\", "a"},
    {"HugeParameter", "{\\rtf1\\fs99999999999999999999 x\\cf99999999999999 y}", "{100pt}xy"},
    {"NestingWithinTheLimit", Nested(100), "axb"},
    {"NestingBeyondTheLimitDropped", Nested(500), "ab"},
    {"Empty", "", ""},
    {"PlainTextLines", "Hallo\r\nWelt\nund\r\x80", "Hallo|Welt|und|€"},
    {"PlainTextKeepsBraces", "{rtf1 \\b x}", "{rtf1 \\b x}"},
};

// The name generator makes each row show up in gtest output under its own name instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Snippets, RtfSnippetTest, testing::ValuesIn(kSnippets),
                         [](const testing::TestParamInfo<Snippet>& info) {
                             return std::string(info.param.name);
                         });

TEST(RtfReaderTest, EveryRunHasTheConfiguredFace) {
    // The font table asks for Times and "\f0" selects it, yet the configured face must win. The
    // input has three runs: "a", the bold "b", and "c" in the second paragraph.
    const auto document = Read("{\\rtf1{\\fonttbl{\\f0 Times;}}\\f0 a{\\b b}\\par c}");
    EXPECT_EQ(document->defaultFont().families(), QStringList{kFamily});
    int runs = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(),
                      QStringList{kFamily});
            ++runs;
        }
    }
    // "a" and "b" are separate fragments only because their formats differ.
    EXPECT_EQ(runs, 3);
}

// The QObject parent owns the document and deletes it when parent goes out of scope, so nothing is
// freed here.
TEST(RtfReaderTest, DocumentBelongsToTheParent) {
    QObject parent;
    QTextDocument* document = ReadRtf("{\\rtf1 x}", kFamily, &parent);
    EXPECT_EQ(document->parent(), &parent);
    EXPECT_EQ(document->toPlainText(), QStringLiteral("x"));
}

// Text without blanks gets an invisible break opportunity at least every 64 characters, in RTF
// and plain text alike and across runs of different formats; text with blanks stays as it is.
TEST(RtfReaderTest, LongStretchesWithoutBlanksGetBreakOpportunities) {
    // U+200B, the zero-width space used as the break opportunity.
    constexpr QChar kZeroWidthSpace(0x200B);
    const QByteArray unbroken(100000, 'x');
    // A blank every five characters, so no break opportunity should ever be needed.
    const QByteArray words = QByteArray("word ").repeated(2000);
    const struct {
        const char* name;
        QByteArray bytes;
        QString text; // what shows without the break opportunities
    } cases[] = {
        {"rtf", "{\\rtf1 " + unbroken + "}", QString::fromLatin1(unbroken)},
        {"plain", unbroken, QString::fromLatin1(unbroken)},
        {"formats", "{\\rtf1 " + unbroken.left(50) + "{\\b " + unbroken.left(50) + "}}",
         QString::fromLatin1(unbroken.left(100))},
    };
    for (const auto& input : cases) {
        QString shown = Read(input.bytes)->toPlainText();
        int longest = 0;
        // The stretches between break opportunities are what must stay within 64 characters.
        for (const QString& piece : shown.split(kZeroWidthSpace))
            longest = std::max(longest, static_cast<int>(piece.size()));
        EXPECT_LE(longest, 64) << input.name;
        EXPECT_GT(shown.count(kZeroWidthSpace), 0) << input.name;
        // remove() changes shown in place; what is left must equal the input text, so nothing else
        // was added or lost.
        EXPECT_EQ(shown.remove(kZeroWidthSpace), input.text) << input.name;
    }
    EXPECT_EQ(Read("{\\rtf1 " + words + "}")->toPlainText(), QString::fromLatin1(words));
}

} // namespace
} // namespace brixo
