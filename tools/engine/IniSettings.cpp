// The INI reader for the settings file.
#include "IniSettings.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace brixo::engine {
namespace {

// Code points above U+10FFFF and UTF-16 surrogates become U+FFFD. For example, 0xE9 is below 0x800
// and becomes 0xC0|3 = 0xC3 followed by 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of exactly `count` hex digits at `pos`, or none.
std::optional<uint32_t> HexDigits(std::string_view text, size_t pos, size_t count) {
    // A run of digits cut short by the end of the text gives none, just as a non-hex digit does.
    if (pos + count > text.size())
        return std::nullopt;
    uint32_t value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

std::string_view Trim(std::string_view text) {
    // Newlines are not trimmed, because LogicalLines has already split the text at them.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A key or section name: %XX and %UXXXX become characters, '\' separates groups.
std::string UnescapeKey(std::string_view key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            out += '/';
            continue;
        }
        if (c == '%') {
            // "%U" needs exactly four hex digits and takes six characters in all ("%U00E9" gives
            // one UTF-8 character); "%XX" takes three ("a%20b" gives "a b"). With bad digits the
            // '%' is kept literally and scanning goes on with the next character.
            if (i + 1 < key.size() && key[i + 1] == 'U') {
                if (const auto code = HexDigits(key, i + 2, 4)) {
                    AppendUtf8(out, *code);
                    // Together with the loop's ++i, this skips 'U' and the four digits.
                    i += 5;
                    continue;
                }
            } else if (const auto code = HexDigits(key, i + 1, 2)) {
                AppendUtf8(out, *code);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// One item of a value being read: unquoted blanks around it are dropped, blanks inside kept.
class ValueItem {
public:
    // Quoted or escaped text counts in full even when it is blank. An empty literal from a quote
    // sign also moves keep_ to the end, so `a "b"` keeps its plain blank and gives "a b".
    void AddLiteral(std::string_view text) {
        text_ += text;
        keep_ = text_.size();
    }
    // Blanks before the first character are dropped. Later blanks are appended but stay outside
    // keep_ until a non-blank follows, so Finish cuts trailing blanks.
    void AddPlain(char c) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && text_.empty())
            return;
        text_ += c;
        if (!blank)
            keep_ = text_.size();
    }
    std::string Finish() { return text_.substr(0, keep_); }

private:
    std::string text_;
    size_t keep_ = 0; // length up to the last character that is not a dropped blank
};

// The character(s) of the escape that starts after the backslash at `i`; moves `i` to its end.
std::string Unescape(std::string_view value, size_t& i) {
    // The caller makes sure a character follows the backslash, so value[++i] stays in range.
    const char e = value[++i];
    switch (e) {
    case 'a':
        return "\a";
    case 'b':
        return "\b";
    case 'f':
        return "\f";
    case 'n':
        return "\n";
    case 'r':
        return "\r";
    case 't':
        return "\t";
    case 'v':
        return "\v";
    default:
        break;
    }
    std::string decoded;
    if (e == 'x') {
        // "\x" reads up to eight hex digits. With none at all, code stays 0 and a NUL character is
        // appended.
        uint32_t code = 0;
        for (int digits = 0; digits < 8 && i + 1 < value.size() && HexValue(value[i + 1]) >= 0;
             ++digits)
            code = code * 16 + static_cast<uint32_t>(HexValue(value[++i]));
        AppendUtf8(decoded, code);
    } else if (e >= '0' && e <= '7') {
        // Octal takes one to three digits: "\101" gives 65, 'A'. The largest, "\777" = 511, needs
        // two UTF-8 bytes.
        uint32_t code = static_cast<uint32_t>(e - '0');
        for (int digits = 1;
             digits < 3 && i + 1 < value.size() && value[i + 1] >= '0' && value[i + 1] <= '7';
             ++digits)
            code = code * 8 + static_cast<uint32_t>(value[++i] - '0');
        AppendUtf8(decoded, code);
    } else {
        decoded = std::string(1, e); // \" \' \\ \; \, \? and unknown escapes
    }
    return decoded;
}

// The items of a value, split at unquoted commas, escapes resolved.
std::vector<std::string> ValueItems(std::string_view value) {
    std::vector<std::string> items;
    ValueItem item;
    bool quoted = false;
    // The result always holds at least one item: an empty value gives one empty item, and "a,b"
    // gives two. Quote signs only toggle the quoted state and are not kept, and a comma inside
    // quotes stays part of the item.
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            item.AddLiteral({});
        } else if (c == ',' && !quoted) {
            items.push_back(item.Finish());
            item = ValueItem{};
        } else if (c == '\\' && i + 1 < value.size()) {
            item.AddLiteral(Unescape(value, i));
        } else if (quoted) {
            item.AddLiteral(std::string_view(&value[i], 1));
        } else {
            item.AddPlain(c);
        }
    }
    items.push_back(item.Finish());
    return items;
}

// The text a value holds, or none when it is a list or another type.
std::optional<std::string> ValueText(std::string_view raw) {
    std::vector<std::string> items = ValueItems(raw);
    if (items.size() != 1)
        return std::nullopt;
    std::string& text = items.front();
    // The '@' checks run on the text after quotes and escapes are resolved: "@@x" gives "@x",
    // "@ByteArray(abc)" gives "abc", and any other leading '@' means the value is not text.
    if (!text.starts_with('@'))
        return text;
    if (text.starts_with("@@"))
        return text.substr(1);
    constexpr std::string_view kByteArray = "@ByteArray(";
    if (text.starts_with(kByteArray) && text.ends_with(')'))
        return text.substr(kByteArray.size(), text.size() - kByteArray.size() - 1);
    return std::nullopt;
}

// The file's lines, a backslash at the end of a line joining it with the next.
std::vector<std::string> LogicalLines(std::string_view text) {
    // The result starts with one empty line, so empty text still yields one line. CR and LF each
    // end a line, so CRLF leaves an extra empty line, which ParseIni skips as blank.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash before CR, LF or CRLF is dropped along with the line break, joining the two
        // lines.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            i += (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n') ? 2 : 1;
            continue;
        }
        // Any other backslash is copied together with the character after it. An escaped backslash
        // "\\" at the end of a line therefore does not join lines, and the pair is still there for
        // Unescape to resolve.
        if (c == '\\' && i + 1 < text.size()) {
            lines.back() += c;
            lines.back() += text[++i];
            continue;
        }
        if (c == '\n' || c == '\r') {
            lines.emplace_back();
            continue;
        }
        lines.back() += c;
    }
    return lines;
}

// The value part without a comment that follows it after an unquoted ';'.
std::string_view WithoutComment(std::string_view value) {
    bool quoted = false;
    for (size_t i = 0; i < value.size(); ++i) {
        // The character after a backslash is skipped, so "\;" and "\"" neither end the value nor
        // toggle quoting.
        if (value[i] == '\\')
            ++i;
        else if (value[i] == '"')
            quoted = !quoted;
        else if (value[i] == ';' && !quoted)
            return value.substr(0, i);
    }
    return value;
}

// Compares ASCII letters without case, going through unsigned char so that bytes above 0x7F are
// passed to tolower safely.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

constexpr std::string_view kGeneral = "General";

// The group path of a section header's name.
std::string SectionPath(std::string_view name) {
    // "[]", "[General]" and "[%General]" in any case all map to "General".
    if (name.empty() || EqualsNoCase(name, kGeneral) || EqualsNoCase(name, "%General"))
        return std::string(kGeneral);
    return UnescapeKey(name);
}

} // namespace

std::vector<IniValue> ParseIni(std::string_view text) {
    // A leading UTF-8 byte order mark is dropped so that it does not become part of the first key.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<IniValue> values;
    std::string section(kGeneral);
    for (const std::string& line : LogicalLines(text)) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
            continue;
        if (trimmed.front() == '[') {
            const size_t close = trimmed.find(']');
            // A header without ']' is ignored and the section before it stays current; anything
            // after ']' is ignored too.
            if (close != std::string_view::npos)
                section = SectionPath(trimmed.substr(1, close - 1));
            continue;
        }
        const size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = UnescapeKey(Trim(trimmed.substr(0, equals)));
        const std::optional<std::string> value =
            ValueText(Trim(WithoutComment(trimmed.substr(equals + 1))));
        if (key.empty() || !value)
            continue;
        // A key with group levels of its own moves into those groups.
        const std::string path = section + "/" + key;
        // Worked example: key "a\b" in section "S" unescapes to "a/b", giving path "S/a/b", which
        // splits at the last '/' into section "S/a" and name "b"; a plain key "x" before any
        // header goes to "General".
        const size_t slash = path.rfind('/');
        values.push_back({path.substr(0, slash), path.substr(slash + 1), *value});
    }
    return values;
}

bool ReadIniFile(const std::string& path, ConfigStore& store) {
    // Binary mode keeps CR bytes, which LogicalLines handles itself. Values go into the store in
    // file order.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad())
        return false;
    for (const IniValue& value : ParseIni(content.str()))
        store.WriteText(value.section, value.name, value.text);
    return true;
}

} // namespace brixo::engine
