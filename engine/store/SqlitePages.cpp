#include "engine/store/SqlitePages.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace engine {

namespace {

constexpr int kLeafTable = 0x0D;
constexpr int kInteriorTable = 0x05;
constexpr int kDeepest = 20; // b-tree levels; a loop in damaged pages stops here at the latest

class Pages {
public:
    explicit Pages(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes_.size() < 100) return;
        pageSize_ = (Byte(16) << 8) | Byte(17);
        if (pageSize_ == 1) pageSize_ = 65536;
        if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1)) != 0 || Byte(20) >= pageSize_ - 480) pageSize_ = 0;
        else usable_ = pageSize_ - Byte(20);
    }

    bool Usable() const { return pageSize_ != 0; }
    std::uint32_t UsableSize() const { return usable_; }
    // Offset of the page's first byte, or none when the file does not hold all of it.
    std::optional<std::size_t> Page(std::uint32_t number) const {
        if (number == 0 || !Usable()) return std::nullopt;
        const std::size_t start = static_cast<std::size_t>(number - 1) * pageSize_;
        if (start + pageSize_ > bytes_.size()) return std::nullopt;
        return start;
    }
    std::uint32_t Byte(std::size_t at) const { return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0; }
    std::uint32_t Big16(std::size_t at) const { return (Byte(at) << 8) | Byte(at + 1); }
    std::uint32_t Big32(std::size_t at) const { return (Big16(at) << 16) | Big16(at + 2); }
    // A varint at at, and where it ends, or none when it runs past end.
    std::optional<std::pair<std::uint64_t, std::size_t>> Varint(std::size_t at, std::size_t end) const {
        std::uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at + i >= end) return std::nullopt;
            const std::uint32_t b = Byte(at + i);
            if (i == 8) return std::pair{(value << 8) | b, at + 9};
            value = (value << 7) | (b & 0x7F);
            if (b < 0x80) return std::pair{value, at + i + 1};
        }
        return std::nullopt;
    }
    std::string Bytes(std::size_t at, std::size_t count) const { return bytes_.substr(at, count); }

private:
    std::string bytes_;
    std::uint32_t pageSize_ = 0, usable_ = 0;
};

// The payload of a cell: what its leaf holds, then its overflow pages in turn while the file has them.
struct Payload {
    std::string bytes;
    bool whole = false;
};

Payload ReadPayload(const Pages& pages, std::size_t at, std::size_t pageEnd, std::uint64_t size) {
    Payload payload;
    const std::uint64_t usable = pages.UsableSize();
    const std::uint64_t most = usable - 35;
    std::uint64_t local = size;
    if (size > most) {
        const std::uint64_t least = ((usable - 12) * 32 / 255) - 23;
        const std::uint64_t k = least + ((size - least) % (usable - 4));
        local = k <= most ? k : least;
    }
    if (at + local > pageEnd) return payload;
    payload.bytes = pages.Bytes(at, local);
    if (local == size) {
        payload.whole = true;
        return payload;
    }
    std::set<std::uint32_t> seen;
    for (std::uint32_t next = pages.Big32(at + local); payload.bytes.size() < size;) {
        const auto page = pages.Page(next);
        if (!page || !seen.insert(next).second) return payload;
        const std::uint64_t take = std::min<std::uint64_t>(size - payload.bytes.size(), usable - 4);
        payload.bytes += pages.Bytes(*page + 4, take);
        next = pages.Big32(*page);
    }
    payload.whole = true;
    return payload;
}

// The record's columns key, kind and value; a value cut short keeps what there is of it.
std::optional<SqliteRow> Decode(const std::string& record) {
    std::size_t at = 0;
    const auto varint = [&record](std::size_t& pos) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (pos >= record.size()) return std::nullopt;
            const auto b = static_cast<unsigned char>(record[pos++]);
            if (i == 8) return (value << 8) | b;
            value = (value << 7) | (b & 0x7F);
            if (b < 0x80) return value;
        }
        return std::nullopt;
    };
    const auto headerSize = varint(at);
    if (!headerSize || *headerSize > record.size()) return std::nullopt;
    std::vector<std::uint64_t> types;
    while (at < *headerSize && types.size() < 3)
        if (const auto type = varint(at)) types.push_back(*type);
        else return std::nullopt;
    if (types.size() < 3) return std::nullopt;
    std::size_t body = static_cast<std::size_t>(*headerSize);
    SqliteRow row;
    for (std::size_t column = 0; column < 3; ++column) {
        const std::uint64_t type = types[column];
        std::int64_t integer = 0;
        bool isInteger = false;
        std::string text;
        if (type >= 1 && type <= 6) {
            static constexpr int kWidths[] = {0, 1, 2, 3, 4, 6, 8};
            const int width = kWidths[type];
            if (body + width > record.size()) return std::nullopt;
            for (int i = 0; i < width; ++i) integer = (integer << 8) | static_cast<unsigned char>(record[body + i]);
            if (width < 8 && (static_cast<unsigned char>(record[body]) & 0x80)) integer -= std::int64_t{1} << (8 * width);
            body += width;
            isInteger = true;
            text = std::to_string(integer);
        } else if (type == 8 || type == 9) {
            integer = type == 9 ? 1 : 0;
            isInteger = true;
            text = std::to_string(integer);
        } else if (type >= 12) {
            const std::size_t length = static_cast<std::size_t>((type - 12) / 2);
            text = body < record.size() ? record.substr(body, length) : std::string();
            body += length;
        } else if (type != 0) {
            return std::nullopt; // a float: no column of the table holds one
        }
        if (column == 0) {
            if (type < 13 || type % 2 == 0 || text.empty()) return std::nullopt;
            row.key = std::move(text);
        } else if (column == 1) {
            if (!isInteger) return std::nullopt;
            row.kind = static_cast<int>(integer);
        } else {
            row.isInteger = isInteger;
            row.integer = integer;
            row.text = std::move(text);
        }
    }
    return row;
}

void Walk(const Pages& pages, std::uint32_t number, int depth, std::set<std::uint32_t>& visited,
          std::vector<SqlitePages::Row>& rows) {
    if (depth > kDeepest || !visited.insert(number).second) return;
    const auto start = pages.Page(number);
    if (!start) return;
    const std::size_t header = *start + (number == 1 ? 100 : 0);
    const std::size_t end = *start + pages.UsableSize();
    const std::uint32_t type = pages.Byte(header);
    const std::uint32_t cells = pages.Big16(header + 3);
    if (type == kInteriorTable) {
        for (std::uint32_t i = 0; i < cells; ++i)
            Walk(pages, pages.Big32(*start + pages.Big16(header + 12 + 2 * i)), depth + 1, visited, rows);
        Walk(pages, pages.Big32(header + 8), depth + 1, visited, rows);
        return;
    }
    if (type != kLeafTable) return;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const std::size_t cell = *start + pages.Big16(header + 8 + 2 * i);
        if (cell >= end) continue;
        const auto size = pages.Varint(cell, end);
        if (!size) continue;
        const auto rowid = pages.Varint(size->second, end);
        if (!rowid) continue;
        const Payload payload = ReadPayload(pages, rowid->second, end, size->first);
        if (auto row = Decode(payload.bytes))
            rows.push_back({static_cast<std::int64_t>(rowid->first), std::move(*row), payload.whole});
    }
}

} // namespace

std::vector<SqlitePages::Row> SqlitePages::Read(const std::filesystem::path& file, std::uint32_t rootPage) {
    const Pages pages(file);
    std::vector<Row> rows;
    if (!pages.Usable()) return rows;
    std::set<std::uint32_t> visited;
    Walk(pages, rootPage, 0, visited, rows);
    return rows;
}

} // namespace engine
