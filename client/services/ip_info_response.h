#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace quorvel {

// Reads the public-IP lookup's HTTP/1.1 response as it arrives, in pieces of any size: the header
// block, then a body of the announced Content-Length or one of chunks (chunks win when both are
// announced). The status line is not examined: whatever the status, the body is what counts.
// Header names are matched without regard to case. Chunk-size lines are plain hexadecimal; one
// with extensions is refused. Neither the body nor the whole response may exceed
// `body_limit` bytes. Once it has ended, successfully or not, the reader takes nothing more.
class IpInfoResponseReader {
public:
    static constexpr std::uint64_t body_limit = 64 * 1024;

    enum class Status {
        reading,            // more bytes are needed
        complete,           // body() holds the whole body
        length_missing,     // the headers announce neither a usable length nor chunks
        invalid_chunk_size, // a chunk-size line is not a hexadecimal number
        too_large,          // the body, a chunk or the header block is over the limit
    };

    // Takes the next bytes of the response; what the reader knows afterwards.
    Status feed(QByteArrayView bytes);

    [[nodiscard]] Status status() const noexcept { return state; }
    // Set once the header block has been read.
    [[nodiscard]] bool headersRead() const noexcept { return headers_read; }
    // The announced Content-Length; 0 when none (or not a number) was announced.
    [[nodiscard]] std::uint64_t contentLength() const noexcept { return content_length; }
    [[nodiscard]] bool isChunked() const noexcept { return chunked; }
    // The body, once complete.
    [[nodiscard]] const QByteArray& body() const noexcept { return body_; }

private:
    Status readHeaders();
    Status readFixedLength();
    Status readChunks();

    Status state = Status::reading;
    QByteArray buffer;
    QByteArray body_;
    bool headers_read = false;
    std::uint64_t content_length = 0;
    bool chunked = false;
};

} // namespace quorvel
