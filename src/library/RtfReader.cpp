// Reads Rich Text Format descriptions into a QTextDocument: a byte scanner with a stack of group
// states, and a writer that puts runs of equally formatted text into the document.
#include "RtfReader.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brixo {
namespace {

// Groups nested deeper than this are dropped with everything inside them; it bounds the state
// stack whatever the input.
constexpr int kMaxGroupDepth = 128;
// Numeric parameters are clamped to this magnitude (longer digit runs are still consumed).
constexpr long long kMaxParameter = 1'000'000'000;
// Font sizes in half points: 1 to 100 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 200;
constexpr char16_t kReplacement = 0xFFFD;
// Text without blanks gets an invisible break opportunity after this many characters: the text
// layout looks for a line break within a word at a cost that grows with the word's square, so a
// megabyte without blanks would keep the page busy for minutes.
constexpr int kMaxUnbrokenCharacters = 64;
constexpr char16_t kBreakOpportunity = 0x200B; // zero width space

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page leaves
// undefined and for control characters other than the tab.
char16_t FromWindows1252(unsigned char byte) {
    static constexpr char16_t kRange80To9F[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return kRange80To9F[byte - 0x80];
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
        return 0;
    return byte;
}

// The character formatting that one run of text shares.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's size
    QColor colour;      // invalid: the default text colour

    bool operator==(const RunFormat&) const = default;
};

// Appends text to a document run by run and paragraph by paragraph. Surrogate pairs are joined
// here; a half of a pair on its own becomes the replacement character. A paragraph break opens
// the next paragraph only when text follows, so the mark that ends the last paragraph adds no
// empty line.
class DocumentWriter {
public:
    DocumentWriter(QTextDocument* document, const QString& fontFamily)
        : cursor_(document), fontFamily_(fontFamily) {
        // Outside an edit block every insertion lays out its paragraph again to place the
        // cursor, which makes long paragraphs of many runs quadratic.
        cursor_.beginEditBlock();
    }

    void Append(char16_t character, const RunFormat& format) {
        if (character == 0)
            return;
        if (QChar::isLowSurrogate(character) && pendingHigh_ != 0) {
            AppendToRun(pendingHigh_, format);
            AppendToRun(character, format);
            pendingHigh_ = 0;
            return;
        }
        ResolvePendingHigh();
        if (QChar::isHighSurrogate(character)) {
            pendingHigh_ = character;
            pendingFormat_ = format;
        } else {
            AppendToRun(QChar::isLowSurrogate(character) ? kReplacement : character, format);
        }
    }

    void BreakParagraph(Qt::Alignment alignment) {
        OpenPendingParagraph();
        EndParagraph(alignment);
        breakPending_ = true;
    }

    void Finish(Qt::Alignment alignment) {
        if (!breakPending_)
            EndParagraph(alignment);
        cursor_.endEditBlock();
    }

private:
    void ResolvePendingHigh() {
        if (pendingHigh_ == 0)
            return;
        pendingHigh_ = 0;
        AppendToRun(kReplacement, pendingFormat_);
    }

    void OpenPendingParagraph() {
        if (!breakPending_)
            return;
        cursor_.insertBlock();
        breakPending_ = false;
    }

    void AppendToRun(char16_t character, const RunFormat& format) {
        OpenPendingParagraph();
        if (!run_.isEmpty() && !(format == runFormat_))
            FlushRun();
        runFormat_ = format;
        if (QChar::isSpace(character) || character == u'-') {
            unbroken_ = 0;
        } else if (++unbroken_ > kMaxUnbrokenCharacters && !QChar::isLowSurrogate(character)) {
            run_.append(QChar(kBreakOpportunity));
            unbroken_ = 1;
        }
        run_.append(QChar(character));
    }

    void EndParagraph(Qt::Alignment alignment) {
        ResolvePendingHigh();
        FlushRun();
        unbroken_ = 0;
        // A new paragraph starts with the format of the one before; most keep it.
        QTextBlockFormat block = cursor_.blockFormat();
        if (block.alignment() == alignment)
            return;
        block.setAlignment(alignment);
        cursor_.setBlockFormat(block);
    }

    void FlushRun() {
        if (run_.isEmpty())
            return;
        QTextCharFormat format;
        format.setFontFamilies({fontFamily_});
        format.setFontWeight(runFormat_.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(runFormat_.italic);
        format.setFontUnderline(runFormat_.underline);
        if (runFormat_.halfPoints > 0)
            format.setFontPointSize(runFormat_.halfPoints / 2.0);
        if (runFormat_.colour.isValid())
            format.setForeground(runFormat_.colour);
        cursor_.insertText(run_, format);
        run_.clear();
    }

    QTextCursor cursor_;
    QString fontFamily_;
    QString run_;
    RunFormat runFormat_;
    char16_t pendingHigh_ = 0;
    RunFormat pendingFormat_;
    bool breakPending_ = false;
    int unbroken_ = 0; // characters since the last blank or break opportunity
};

// Where the text of a group goes.
enum class Destination { Text, ColourTable, Skip };

// The state that a group inherits from its parent and that the closing brace restores.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    int halfPoints = 0;
    int colourIndex = 0; // into the colour table; none there: the default colour
    int unicodeSkip = 1; // characters that stand in for a \uN character
    Qt::Alignment alignment = Qt::AlignLeft;
    Destination destination = Destination::Text;
};

enum class Word {
    Paragraph,
    Line,
    Tab,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Hidden,
    Plain,
    FontSize,
    Colour,
    UnicodeSkip,
    Unicode,
    Binary,
    ParagraphDefaults,
    AlignLeft,
    AlignRight,
    AlignCentre,
    AlignJustify,
    Red,
    Green,
    Blue,
    ColourTable,
    SkippedDestination,
    Character,
};

struct WordInfo {
    Word word;
    char16_t character = 0; // for Word::Character
};

const std::unordered_map<std::string_view, WordInfo>& KnownWords() {
    static const std::unordered_map<std::string_view, WordInfo> words = {
        {"par", {Word::Paragraph}},
        {"line", {Word::Line}},
        {"tab", {Word::Tab}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ul", {Word::Underline}},
        {"ulnone", {Word::UnderlineNone}},
        {"v", {Word::Hidden}},
        {"plain", {Word::Plain}},
        {"fs", {Word::FontSize}},
        {"cf", {Word::Colour}},
        {"uc", {Word::UnicodeSkip}},
        {"u", {Word::Unicode}},
        {"bin", {Word::Binary}},
        {"pard", {Word::ParagraphDefaults}},
        {"ql", {Word::AlignLeft}},
        {"qr", {Word::AlignRight}},
        {"qc", {Word::AlignCentre}},
        {"qj", {Word::AlignJustify}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"colortbl", {Word::ColourTable}},
        {"fonttbl", {Word::SkippedDestination}},
        {"stylesheet", {Word::SkippedDestination}},
        {"info", {Word::SkippedDestination}},
        {"pict", {Word::SkippedDestination}},
        {"object", {Word::SkippedDestination}},
        {"header", {Word::SkippedDestination}},
        {"headerl", {Word::SkippedDestination}},
        {"headerr", {Word::SkippedDestination}},
        {"headerf", {Word::SkippedDestination}},
        {"footer", {Word::SkippedDestination}},
        {"footerl", {Word::SkippedDestination}},
        {"footerr", {Word::SkippedDestination}},
        {"footerf", {Word::SkippedDestination}},
        {"footnote", {Word::SkippedDestination}},
        {"fldinst", {Word::SkippedDestination}},
        {"filetbl", {Word::SkippedDestination}},
        {"revtbl", {Word::SkippedDestination}},
        {"listtable", {Word::SkippedDestination}},
        {"listoverridetable", {Word::SkippedDestination}},
        {"rsidtbl", {Word::SkippedDestination}},
        {"xmlnstbl", {Word::SkippedDestination}},
        {"emdash", {Word::Character, 0x2014}},
        {"endash", {Word::Character, 0x2013}},
        {"emspace", {Word::Character, 0x2003}},
        {"enspace", {Word::Character, 0x2002}},
        {"bullet", {Word::Character, 0x2022}},
        {"lquote", {Word::Character, 0x2018}},
        {"rquote", {Word::Character, 0x2019}},
        {"ldblquote", {Word::Character, 0x201C}},
        {"rdblquote", {Word::Character, 0x201D}},
    };
    return words;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Scans the bytes once from front to back. Every step consumes at least one byte, and nothing
// looks back, so the time is linear in the input.
class RtfScanner {
public:
    RtfScanner(const QByteArray& rtf, DocumentWriter& writer) : data_(rtf), writer_(writer) {}

    void Run() {
        const qsizetype size = data_.size();
        while (pos_ < size && !finished_) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                CloseGroup();
            } else if (c == '\\') {
                ReadControl();
            } else {
                ++pos_;
                if (c != '\r' && c != '\n')
                    Character(FromWindows1252(static_cast<unsigned char>(c)));
            }
        }
        writer_.Finish(state_.alignment);
    }

private:
    void OpenGroup() {
        skipRemaining_ = 0;
        if (overflow_ > 0 || stack_.size() >= static_cast<size_t>(kMaxGroupDepth)) {
            ++overflow_;
            return;
        }
        stack_.push_back(state_);
    }

    void CloseGroup() {
        skipRemaining_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() <= 1) {
            // The outermost group is closed: the text is over, in the state it ended with.
            finished_ = true;
            return;
        }
        state_ = stack_.back();
        stack_.pop_back();
    }

    Destination CurrentDestination() const {
        return overflow_ > 0 ? Destination::Skip : state_.destination;
    }

    // Reads the control word or control symbol at the backslash under pos_.
    void ReadControl() {
        const qsizetype size = data_.size();
        ++pos_;
        if (pos_ >= size)
            return;
        const char c = data_[pos_];
        if (IsLetter(c)) {
            ReadControlWord();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            ReadHexByte();
            break;
        case '\r':
        case '\n':
            ControlSymbol(u'\n');
            break;
        case '{':
        case '}':
        case '\\':
            ControlSymbol(static_cast<char16_t>(c));
            break;
        case '~':
            ControlSymbol(0x00A0);
            break;
        case '_':
            ControlSymbol(0x2011);
            break;
        case '*':
            if (!ConsumeSkippedUnit())
                state_.destination = Destination::Skip;
            break;
        default:
            ConsumeSkippedUnit(); // optional hyphens, index entries and the like show nothing
            break;
        }
    }

    void ReadHexByte() {
        int value = 0;
        for (int digit = 0; digit < 2; ++digit) {
            const int hex = pos_ < data_.size() ? HexValue(data_[pos_]) : -1;
            if (hex < 0)
                return; // a broken escape shows nothing
            value = value * 16 + hex;
            ++pos_;
        }
        Character(FromWindows1252(static_cast<unsigned char>(value)));
    }

    void ReadControlWord() {
        const qsizetype size = data_.size();
        const qsizetype start = pos_;
        while (pos_ < size && IsLetter(data_[pos_]))
            ++pos_;
        const std::string_view name(data_.constData() + start, static_cast<size_t>(pos_ - start));
        bool negative = false;
        if (pos_ + 1 < size && data_[pos_] == '-' && IsDigit(data_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParameter = false;
        long long parameter = 0;
        while (pos_ < size && IsDigit(data_[pos_])) {
            hasParameter = true;
            parameter = std::min(parameter * 10 + (data_[pos_] - '0'), kMaxParameter);
            ++pos_;
        }
        if (pos_ < size && data_[pos_] == ' ')
            ++pos_; // the blank that ends a control word belongs to it
        if (negative)
            parameter = -parameter;
        ControlWord(name, hasParameter, static_cast<int>(parameter));
    }

    // A unit that a \uN character's replacement count drops: true when it is dropped.
    bool ConsumeSkippedUnit() {
        if (skipRemaining_ == 0)
            return false;
        --skipRemaining_;
        return true;
    }

    void ControlSymbol(char16_t character) {
        if (character == u'\n') {
            if (!ConsumeSkippedUnit())
                Paragraph();
            return;
        }
        Character(character);
    }

    void ControlWord(std::string_view name, bool hasParameter, int parameter) {
        const auto& words = KnownWords();
        const auto found = words.find(name);
        if (found != words.end() && found->second.word == Word::Binary) {
            SkipBinary(hasParameter ? parameter : 0);
            ConsumeSkippedUnit();
            return;
        }
        if (ConsumeSkippedUnit() || found == words.end())
            return;
        const Destination destination = CurrentDestination();
        if (destination == Destination::Skip)
            return;
        if (destination == Destination::ColourTable) {
            ColourComponent(found->second.word, parameter);
            return;
        }
        TextWord(found->second, hasParameter, parameter);
    }

    void SkipBinary(int length) {
        const qsizetype remaining = data_.size() - pos_;
        pos_ += std::clamp<qsizetype>(length, 0, remaining);
    }

    void ColourComponent(Word word, int parameter) {
        const int value = std::clamp(parameter, 0, 255);
        if (word == Word::Red)
            colourEntry_.setRed(value);
        else if (word == Word::Green)
            colourEntry_.setGreen(value);
        else if (word == Word::Blue)
            colourEntry_.setBlue(value);
        else
            return;
        colourEntryHasComponent_ = true;
    }

    // A toggle such as \b is switched on without a parameter and off by \b0.
    static bool Toggle(bool hasParameter, int parameter) { return !hasParameter || parameter != 0; }

    void TextWord(const WordInfo& info, bool hasParameter, int parameter) {
        switch (info.word) {
        case Word::Paragraph:
            Paragraph();
            break;
        case Word::Line:
            Character(QChar::LineSeparator);
            break;
        case Word::Tab:
            Character(u'\t');
            break;
        case Word::Character:
            Character(info.character);
            break;
        case Word::Bold:
            state_.bold = Toggle(hasParameter, parameter);
            break;
        case Word::Italic:
            state_.italic = Toggle(hasParameter, parameter);
            break;
        case Word::Underline:
            state_.underline = Toggle(hasParameter, parameter);
            break;
        case Word::UnderlineNone:
            state_.underline = false;
            break;
        case Word::Hidden:
            state_.hidden = Toggle(hasParameter, parameter);
            break;
        case Word::Plain:
            PlainCharacters();
            break;
        case Word::FontSize:
            state_.halfPoints =
                std::clamp(hasParameter ? parameter : 24, kMinHalfPoints, kMaxHalfPoints);
            break;
        case Word::Colour:
            state_.colourIndex = std::max(parameter, 0);
            break;
        case Word::UnicodeSkip:
            state_.unicodeSkip = std::max(parameter, 0);
            break;
        case Word::Unicode:
            UnicodeCharacter(parameter);
            break;
        case Word::ParagraphDefaults:
        case Word::AlignLeft:
            state_.alignment = Qt::AlignLeft;
            break;
        case Word::AlignRight:
            state_.alignment = Qt::AlignRight;
            break;
        case Word::AlignCentre:
            state_.alignment = Qt::AlignHCenter;
            break;
        case Word::AlignJustify:
            state_.alignment = Qt::AlignJustify;
            break;
        case Word::ColourTable:
            state_.destination = Destination::ColourTable;
            colours_.clear();
            colourEntry_ = QColor(0, 0, 0);
            colourEntryHasComponent_ = false;
            break;
        case Word::SkippedDestination:
            state_.destination = Destination::Skip;
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue:
        case Word::Binary:
            break; // colour components outside the table mean nothing; \bin is handled above
        }
    }

    void PlainCharacters() {
        state_.bold = false;
        state_.italic = false;
        state_.underline = false;
        state_.hidden = false;
        state_.halfPoints = 0;
        state_.colourIndex = 0;
    }

    void UnicodeCharacter(int parameter) {
        // Values above 32767 are written as negative numbers.
        const int code = parameter < 0 ? parameter + 65536 : parameter;
        const bool valid = code >= 0 && code <= 0xFFFF;
        Character(valid ? static_cast<char16_t>(code) : kReplacement);
        skipRemaining_ = state_.unicodeSkip;
    }

    void Paragraph() {
        if (CurrentDestination() == Destination::Text)
            writer_.BreakParagraph(state_.alignment);
    }

    void Character(char16_t character) {
        if (ConsumeSkippedUnit())
            return;
        switch (CurrentDestination()) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            if (character == u';')
                EndColourEntry();
            return;
        case Destination::Text:
            break;
        }
        if (state_.hidden || (character < 0x20 && character != u'\t'))
            return;
        writer_.Append(character, CurrentRunFormat());
    }

    void EndColourEntry() {
        // An entry without components stands for the default colour.
        colours_.push_back(colourEntryHasComponent_ ? colourEntry_ : QColor());
        colourEntry_ = QColor(0, 0, 0);
        colourEntryHasComponent_ = false;
    }

    RunFormat CurrentRunFormat() const {
        RunFormat format;
        format.bold = state_.bold;
        format.italic = state_.italic;
        format.underline = state_.underline;
        format.halfPoints = state_.halfPoints;
        if (state_.colourIndex < static_cast<int>(colours_.size()))
            format.colour = colours_[static_cast<size_t>(state_.colourIndex)];
        return format;
    }

    const QByteArray& data_;
    DocumentWriter& writer_;
    qsizetype pos_ = 0;
    bool finished_ = false;
    GroupState state_;
    std::vector<GroupState> stack_;
    qsizetype overflow_ = 0; // groups open beyond the depth limit
    int skipRemaining_ = 0;
    std::vector<QColor> colours_;
    QColor colourEntry_{0, 0, 0};
    bool colourEntryHasComponent_ = false;
};

// Bytes that are no RTF at all: Windows-1252 text, one paragraph per line.
void ReadPlainText(const QByteArray& text, DocumentWriter& writer) {
    const RunFormat plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            writer.BreakParagraph(Qt::AlignLeft);
        } else {
            writer.Append(FromWindows1252(static_cast<unsigned char>(c)), plain);
        }
    }
    writer.Finish(Qt::AlignLeft);
}

} // namespace

QTextDocument* ReadRtf(const QByteArray& rtf, const QString& fontFamily, QObject* parent) {
    auto* document = new QTextDocument(parent);
    QFont font = document->defaultFont();
    font.setFamilies({fontFamily});
    document->setDefaultFont(font);
    document->setUndoRedoEnabled(false);
    DocumentWriter writer(document, fontFamily);
    if (rtf.startsWith("{\\rtf"))
        RtfScanner(rtf, writer).Run();
    else
        ReadPlainText(rtf, writer);
    return document;
}

} // namespace brixo
