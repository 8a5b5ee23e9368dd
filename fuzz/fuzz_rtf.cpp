// Fuzzes the RTF reader of the descriptions: any bytes read as a description give a document
// whose text is no longer than the input and holds no control characters or broken surrogate
// pairs; and the input taken as text, written out as RTF with escapes, reads back as that text.
#include "Invariant.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace brixo::fuzz {
namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");

// What the reader puts into long stretches without blanks.
constexpr QChar kBreakOpportunity(0x200B);

// The document's text, paragraphs joined by '\n', with every character as it stands.
QString Text(const QTextDocument& document) {
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += u'\n';
        text += block.text();
    }
    return text;
}

void CheckCharacters(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n')
            Abort("a control character is shown: " + std::to_string(c.unicode()));
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            Abort("a high surrogate without its low half");
        if (c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            Abort("a low surrogate without its high half");
    }
}

void CheckFormats(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.fontFamilies().toStringList() != QStringList{kFamily})
                Abort("a run has another face than the configured one");
            if (format.hasProperty(QTextFormat::FontPointSize) &&
                (format.fontPointSize() < 1 || format.fontPointSize() > 100))
                Abort("a run has a font size out of range");
        }
    }
}

void CheckArbitraryBytes(const QByteArray& bytes) {
    const std::unique_ptr<QTextDocument> document(ReadRtf(bytes, kFamily, nullptr));
    const QString text = Text(*document);
    // Every character and every paragraph break costs at least one byte of input, but for the
    // break opportunities the reader adds: at most one per 64 characters.
    const qsizetype added = text.count(kBreakOpportunity);
    if (added > text.size() / 64)
        Abort("more break opportunities than one per 64 characters");
    if (text.size() - added > bytes.size())
        Abort("the document holds more characters than the input has bytes");
    CheckCharacters(text);
    CheckFormats(*document);
    document->setTextWidth(120);
    if (document->documentLayout()->documentSize().width() <= 0)
        Abort("the laid out document has no width");
    const std::unique_ptr<QTextDocument> again(ReadRtf(bytes, kFamily, nullptr));
    if (Text(*again) != text)
        Abort("reading the same bytes twice gives two texts");
}

// The Windows-1252 text of `bytes` as the reader shows it: control characters other than tab
// and line feed, and the five undefined bytes, are dropped.
QString ExpectedText(const QByteArray& bytes) {
    static const char16_t kRange80To9F[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char16_t unicode = byte >= 0x80 && byte <= 0x9F ? kRange80To9F[byte - 0x80] : byte;
        if (unicode >= 0x20 && unicode != 0x7F)
            text += QChar(unicode);
        else if (unicode == u'\t' || unicode == u'\n')
            text += QChar(unicode);
    }
    // The paragraph mark at the very end adds no empty paragraph.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// `bytes` as the body of an RTF document: line feeds become \par, braces and backslashes are
// escaped, every other byte outside printable ASCII becomes \'xx. The escaped forms alternate
// between lower and upper case hex digits, and some plain characters go through \uN.
QByteArray AsRtf(const QByteArray& bytes) {
    static constexpr char kLower[] = "0123456789abcdef";
    static constexpr char kUpper[] = "0123456789ABCDEF";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    bool upper = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            rtf += "\\par\r\n";
        } else if (byte == '\\' || byte == '{' || byte == '}') {
            rtf += '\\';
            rtf += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            const char* hex = upper ? kUpper : kLower;
            upper = !upper;
            rtf += "\\'";
            rtf += hex[byte >> 4];
            rtf += hex[byte & 15];
        } else if (byte >= 'A' && byte <= 'F') {
            rtf += "\\u" + QByteArray::number(byte) + "?";
        } else {
            rtf += c;
        }
    }
    rtf += '}';
    return rtf;
}

// The escaped bytes themselves never give a break opportunity (they are Windows-1252 or Latin
// letters), so the text without them is the input.
void CheckEscapedText(const QByteArray& bytes) {
    const std::unique_ptr<QTextDocument> document(ReadRtf(AsRtf(bytes), kFamily, nullptr));
    if (Text(*document).remove(kBreakOpportunity) != ExpectedText(bytes))
        Abort("escaped text does not read back as itself");
}

} // namespace
} // namespace brixo::fuzz

// Fontconfig keeps the font patterns that text layout looks up for the life of the process; they
// are no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Laying out text needs fonts, and fonts need the application object. It lives until the
    // process ends: destroyed at exit it would leave the font caches of the main thread behind,
    // which the leak check reports although no input caused them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brixo::fuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckArbitraryBytes(bytes);
    CheckEscapedText(bytes);
    return 0;
}
