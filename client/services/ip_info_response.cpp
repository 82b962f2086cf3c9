#include "client/services/ip_info_response.h"

#include <QList>

#include <optional>

namespace quorvel {

namespace {

constexpr QByteArrayView line_end = "\r\n";
constexpr QByteArrayView header_end = "\r\n\r\n";
// Sixteen hexadecimal digits hold any 64-bit size: a longer line without its end is no size.
constexpr qsizetype longest_size_line = 16;

bool equal_without_case(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A chunk size: hexadecimal digits only, no sign, prefix or extension.
std::optional<std::uint64_t> chunk_size(QByteArrayView line) {
    if (line.isEmpty() || line.size() > longest_size_line) {
        return std::nullopt;
    }
    std::uint64_t size = 0;
    for (const char c : line) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        size = size * 16 + static_cast<std::uint64_t>(digit);
    }
    return size;
}

} // namespace

IpInfoResponseReader::Status IpInfoResponseReader::feed(QByteArrayView bytes) {
    if (state != Status::reading) {
        return state;
    }
    buffer.append(bytes);
    if (!headers_read) {
        state = readHeaders();
        if (state != Status::reading || !headers_read) {
            return state;
        }
    }
    state = chunked ? readChunks() : readFixedLength();
    return state;
}

IpInfoResponseReader::Status IpInfoResponseReader::readHeaders() {
    const qsizetype end = buffer.indexOf(header_end);
    // The same limit whether the end is still to come or already read: otherwise the verdict
    // would depend on how the response was cut into reads.
    if (end < 0 || static_cast<std::uint64_t>(end) > body_limit) {
        return end < 0 && static_cast<std::uint64_t>(buffer.size()) <= body_limit ? Status::reading
                                                                                  : Status::too_large;
    }
    // The first line is the status line; it has no colon that could pass for a header we read.
    for (const QByteArray& raw : buffer.first(end).split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const QByteArrayView name = QByteArrayView(line).first(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (equal_without_case(name, "Content-Length")) {
            bool ok = false;
            const qulonglong length = value.toULongLong(&ok);
            content_length = ok ? length : 0;
        } else if (equal_without_case(name, "Transfer-Encoding") && equal_without_case(value, "chunked")) {
            chunked = true;
        }
    }
    headers_read = true;
    if (!chunked && content_length == 0) {
        return Status::length_missing;
    }
    if (!chunked && content_length > body_limit) {
        return Status::too_large;
    }
    buffer.remove(0, end + header_end.size());
    return Status::reading;
}

IpInfoResponseReader::Status IpInfoResponseReader::readFixedLength() {
    if (static_cast<std::uint64_t>(buffer.size()) < content_length) {
        return Status::reading;
    }
    // Exactly the announced length: bytes past it would make the body depend on how the
    // response was cut into reads.
    body_ = buffer.first(static_cast<qsizetype>(content_length));
    buffer.clear();
    return Status::complete;
}

IpInfoResponseReader::Status IpInfoResponseReader::readChunks() {
    for (;;) {
        const qsizetype size_end = buffer.indexOf(line_end);
        if (size_end < 0) {
            // Room for the longest size line and the first byte of its line end, so that a line
            // the reader takes whole is never refused for having come in pieces.
            return buffer.size() > longest_size_line + 1 ? Status::invalid_chunk_size : Status::reading;
        }
        const std::optional<std::uint64_t> size = chunk_size(QByteArrayView(buffer).first(size_end));
        if (!size) {
            return Status::invalid_chunk_size;
        }
        if (*size > body_limit - static_cast<std::uint64_t>(body_.size())) {
            return Status::too_large;
        }
        const qsizetype chunk_start = size_end + line_end.size();
        const auto chunk_length = static_cast<qsizetype>(*size);
        if (buffer.size() < chunk_start + chunk_length + line_end.size()) {
            return Status::reading;
        }
        if (chunk_length == 0) {
            buffer.clear();
            return Status::complete;
        }
        // Data that runs past its announced size is no chunk: taking the two bytes after it for
        // the line end would read the rest out of step.
        if (QByteArrayView(buffer).sliced(chunk_start + chunk_length, line_end.size()) != line_end) {
            return Status::invalid_chunk_size;
        }
        body_.append(QByteArrayView(buffer).sliced(chunk_start, chunk_length));
        buffer.remove(0, chunk_start + chunk_length + line_end.size());
    }
}

} // namespace quorvel
