// Group files built from the byte layout, and a strict decoder of that layout.
#include "GroupBytes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <zlib.h>

namespace brixo::test {

namespace {

// Header layout: the id takes 28 bytes at 0, then the two version ints and the entry count. Maker
// and password follow as 31-byte texts, at 40 and 40+31=71, and the reserved bytes start at
// 71+31=102.
constexpr size_t kIdBytes = 28;
constexpr size_t kTextBytes = 31;
constexpr size_t kVer1At = 28, kVer2At = 32, kEntriesAt = 36, kMakerAt = 40, kPasswordAt = 71,
                 kReservedAt = 102;
// Each record holds the name field, then the packed, size, offset and time ints. kZeroRecordRanges
// lists the bytes that must stay zero: 260–263, 272–275 and 284–315.
constexpr size_t kPackedAt = 264, kSizeAt = 268, kOffsetAt = 276, kTimeAt = 280;
constexpr std::array<std::pair<size_t, size_t>, 3> kZeroRecordRanges{
    {{260, 4}, {272, 4}, {284, 32}}};

// The value is written little-endian whatever the host order; for example 258 becomes 02 01 00 00.
void putInt(uint8_t* at, int32_t value) {
    const auto bits = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(bits >> (8 * i));
}

// Bytes are reassembled through uint32_t so that negative values round-trip; FF FF FF FF reads
// back as -1.
int32_t getInt(const uint8_t* at) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= uint32_t(at[i]) << (8 * i);
    return int32_t(bits);
}

// The text is cut to the capacity and no NUL is written; the NUL comes from the zero-initialised
// buffer. A text that fills the whole field therefore has no NUL, which getText reports as
// nullopt.
void putText(uint8_t* field, size_t capacity, std::string_view text) {
    std::memcpy(field, text.data(), std::min(capacity, text.size()));
}

// The text up to the first NUL; none when the field holds no NUL.
std::optional<std::string> getText(const uint8_t* field, size_t capacity) {
    const auto* end = std::find(field, field + capacity, uint8_t(0));
    if (end == field + capacity)
        return std::nullopt;
    return std::string(field, end);
}

// Size and offset default to the content length and the running offset. Setting them in EntryBytes
// lets a test build inconsistent records.
std::array<uint8_t, kRecordBytes> encodeRecord(const EntryBytes& entry, int32_t offset) {
    std::array<uint8_t, kRecordBytes> record{};
    putText(record.data(), kNameFieldBytes, entry.name);
    putInt(&record[kPackedAt], entry.packed);
    putInt(&record[kSizeAt], entry.size.value_or(int32_t(entry.content.size())));
    putInt(&record[kOffsetAt], entry.offset.value_or(offset));
    putInt(&record[kTimeAt], entry.time);
    return record;
}

void append(Bytes& to, const uint8_t* data, size_t size) {
    to.insert(to.end(), data, data + size);
}

} // namespace

GroupBytes& GroupBytes::add(std::string name, std::string_view content, int32_t time) {
    return add(std::move(name), toBytes(content), time);
}

// packed 0 marks a plain entry.
GroupBytes& GroupBytes::add(std::string name, Bytes content, int32_t time) {
    entries.push_back({std::move(name), std::move(content), 0, time, {}, {}});
    return *this;
}

// The child is nested as its uncompressed stream with packed set to 1.
GroupBytes& GroupBytes::addChild(std::string name, const GroupBytes& child, int32_t time) {
    entries.push_back({std::move(name), child.stream(), 1, time, {}, {}});
    return *this;
}

// The stream is the header, then every record, then every content in order. Offsets count from the
// start of the content area, so entries of 5 and 3 bytes get offsets 0 and 5.
Bytes GroupBytes::stream() const {
    std::array<uint8_t, kHeaderBytes> header{};
    putText(header.data(), kIdBytes, id);
    putInt(&header[kVer1At], ver1);
    putInt(&header[kVer2At], ver2);
    // An entryCount override lets the header claim a different number of entries than the table
    // holds.
    putInt(&header[kEntriesAt], entryCount.value_or(int32_t(entries.size())));
    putText(&header[kMakerAt], kTextBytes, maker);
    putText(&header[kPasswordAt], kTextBytes, password);
    std::copy(reserved.begin(), reserved.end(), &header[kReservedAt]);
    scrambleHeader(header.data(), header.size());

    Bytes out(header.begin(), header.end());
    int32_t offset = 0;
    for (const auto& entry : entries) {
        const auto record = encodeRecord(entry, offset);
        append(out, record.data(), record.size());
        offset += int32_t(entry.content.size());
    }
    for (const auto& entry : entries)
        append(out, entry.content.data(), entry.content.size());
    return out;
}

Bytes GroupBytes::file() const {
    return gzip(stream());
}

// Every byte is XORed, then the first and third byte of each full triple are swapped; 1 or 2
// trailing bytes are only XORed. Because every byte is XORed with the same value, the XOR commutes
// with the swaps, so applying this twice restores the input, and decodeHeader reuses it.
void scrambleHeader(uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i)
        bytes[i] ^= 0xED;
    for (size_t k = 0; k + 2 < length; k += 3)
        std::swap(bytes[k], bytes[k + 2]);
}

Bytes gzip(const Bytes& data) {
    z_stream z{};
    // windowBits 31 (15+16) selects the gzip wrapper. A single deflate with Z_FINISH suffices
    // because out is sized by deflateBound.
    if (deflateInit2(&z, 1, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    Bytes out(deflateBound(&z, uLong(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    return out;
}

// inflateInit2 with 31 accepts only gzip. Output is collected in 64 KiB chunks until inflate stops
// returning Z_OK. The result is accepted only at the stream end with no input left, so truncated
// data, trailing bytes or a second member all give nullopt.
std::optional<Bytes> gunzip(const Bytes& data) {
    z_stream z{};
    if (inflateInit2(&z, 31) != Z_OK)
        return std::nullopt;
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = uInt(data.size());
    Bytes out;
    std::array<uint8_t, 65536> chunk;
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = chunk.data();
        z.avail_out = uInt(chunk.size());
        result = inflate(&z, Z_NO_FLUSH);
        append(out, chunk.data(), chunk.size() - z.avail_out);
    }
    const bool clean = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!clean)
        return std::nullopt;
    return out;
}

void writeGroupFile(const std::string& path, const GroupBytes& group) {
    writeFile(path, group.file());
}

// The first entry with the name is returned, so of duplicate names only the first is found; an
// absent name gives nullptr.
const DecodedEntry* DecodedGroup::find(std::string_view name) const {
    for (const auto& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::vector<std::string> DecodedGroup::names() const {
    std::vector<std::string> result;
    for (const auto& entry : entries)
        result.push_back(entry.name);
    return result;
}

namespace {

// The header is unscrambled in the copy kept in group.header. All fields are filled before any
// check, so a failed decode still exposes them. An empty string means success. ver1 must be
// exactly 1, while ver2 only has an upper bound of 2.
std::string decodeHeader(const Bytes& stream, DecodedGroup& group) {
    if (stream.size() < kHeaderBytes)
        return "stream shorter than the header";
    std::copy_n(stream.begin(), kHeaderBytes, group.header.begin());
    scrambleHeader(group.header.data(), kHeaderBytes);
    const uint8_t* h = group.header.data();
    const auto id = getText(h, kIdBytes);
    const auto maker = getText(h + kMakerAt, kTextBytes);
    const auto password = getText(h + kPasswordAt, kTextBytes);
    group.id = id.value_or("");
    group.ver1 = getInt(h + kVer1At);
    group.ver2 = getInt(h + kVer2At);
    group.entryCount = getInt(h + kEntriesAt);
    group.maker = maker.value_or("");
    group.password = password.value_or("");
    std::copy_n(h + kReservedAt, group.reserved.size(), group.reserved.begin());
    if (group.id != "Tarnhill Works GrpFolder")
        return "wrong id";
    if (group.ver1 != 1 || group.ver2 > 2)
        return "wrong versions";
    if (!maker || !password)
        return "maker or password without NUL";
    if (group.entryCount < 0)
        return "negative entry count";
    return {};
}

// Each record's offset must equal the sum of the sizes before it, and the contents must follow the
// table back to back up to the very end. Sizes 5 and 3 need offsets 0 and 5 and a stream ending at
// tableEnd+8. running is int64_t so that summing int32 sizes cannot overflow.
std::string decodeRecords(const Bytes& stream, DecodedGroup& group) {
    const size_t tableEnd = kHeaderBytes + size_t(group.entryCount) * kRecordBytes;
    if (stream.size() < tableEnd)
        return "stream shorter than the entry table";
    int64_t running = 0;
    for (int32_t i = 0; i < group.entryCount; ++i) {
        const uint8_t* r = stream.data() + kHeaderBytes + size_t(i) * kRecordBytes;
        DecodedEntry entry;
        const auto name = getText(r, kNameFieldBytes);
        if (!name)
            return "entry name without NUL";
        entry.name = *name;
        entry.packed = getInt(r + kPackedAt);
        entry.size = getInt(r + kSizeAt);
        entry.offset = getInt(r + kOffsetAt);
        entry.time = getInt(r + kTimeAt);
        for (const auto& [at, width] : kZeroRecordRanges)
            if (std::any_of(r + at, r + at + width, [](uint8_t b) { return b != 0; }))
                return "reserved record bytes not zero in " + entry.name;
        if (entry.size < 0 || entry.offset != running)
            return "size or offset out of order in " + entry.name;
        // The check comes before the copy so that a size running past the stream is reported, not
        // read.
        if (stream.size() < tableEnd + size_t(running) + size_t(entry.size))
            return "content beyond the stream in " + entry.name;
        const auto* content = stream.data() + tableEnd + running;
        entry.content.assign(content, content + entry.size);
        running += entry.size;
        group.entries.push_back(std::move(entry));
    }
    if (stream.size() != tableEnd + size_t(running))
        return "bytes after the last content";
    return {};
}

} // namespace

// Records are decoded only when the header passes, so on a header error entries stays empty.
DecodedGroup decodeGroupStream(const Bytes& stream) {
    DecodedGroup group;
    group.error = decodeHeader(stream, group);
    if (group.error.empty())
        group.error = decodeRecords(stream, group);
    return group;
}

// When gunzip fails, only the error, naming the path, is set; every other field keeps its default.
DecodedGroup decodeGroupFile(const std::string& path) {
    const auto stream = gunzip(readFile(path));
    if (!stream) {
        DecodedGroup group;
        group.error = "not one clean gzip stream: " + path;
        return group;
    }
    return decodeGroupStream(*stream);
}

} // namespace brixo::test
