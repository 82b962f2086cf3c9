#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace client_test {

// Hand-built DNS messages for the sniffer's tests: a header, one question and the records given,
// byte by byte, so a test can also write them wrong.
class DnsMessage {
public:
    // A response (QR set) or a query, with ANCOUNT as the number of records added unless set.
    explicit DnsMessage(bool response = true) : response(response) {}

    // "a.b" as 0x01 'a' 0x01 'b' 0x00.
    static QByteArray name(const std::string& dotted) {
        QByteArray bytes;
        std::size_t begin = 0;
        while (begin <= dotted.size()) {
            const std::size_t dot = std::min(dotted.find('.', begin), dotted.size());
            if (dot > begin) {
                bytes.append(char(dot - begin));
                bytes.append(dotted.data() + begin, qsizetype(dot - begin));
            }
            begin = dot + 1;
        }
        bytes.append('\0');
        return bytes;
    }
    // A compression pointer to the question name.
    static QByteArray pointer_to_question() { return QByteArray("\xC0\x0C", 2); }

    DnsMessage& question(const QByteArray& name, std::uint16_t type = 1) {
        question_bytes = name;
        append_u16(question_bytes, type);
        append_u16(question_bytes, 1);
        return *this;
    }

    DnsMessage& record(const QByteArray& owner, std::uint16_t type, const QByteArray& data,
                       std::uint16_t record_class = 1) {
        return record_with_length(owner, type, data, std::uint16_t(data.size()), record_class);
    }
    // A record that claims `length` data bytes whatever it carries.
    DnsMessage& record_with_length(const QByteArray& owner, std::uint16_t type, const QByteArray& data,
                                   std::uint16_t length, std::uint16_t record_class = 1) {
        records += owner;
        append_u16(records, type);
        append_u16(records, record_class);
        records += QByteArray("\x00\x00\x0E\x10", 4);
        append_u16(records, length);
        records += data;
        ++count;
        return *this;
    }
    DnsMessage& a(const QByteArray& owner, std::initializer_list<int> address) {
        QByteArray data;
        for (const int byte : address) {
            data.append(char(byte));
        }
        return record(owner, 1, data);
    }
    DnsMessage& raw(const QByteArray& bytes) {
        records += bytes;
        return *this;
    }
    DnsMessage& answer_count(std::uint16_t value) {
        forced_count = value;
        return *this;
    }

    [[nodiscard]] QByteArray bytes() const {
        QByteArray message("\x12\x34", 2);
        message.append(response ? char(0x81) : char(0x01));
        message.append(char(0x80));
        append_u16(message, 1);
        append_u16(message, forced_count >= 0 ? std::uint16_t(forced_count) : count);
        append_u16(message, 0);
        append_u16(message, 0);
        return message + question_bytes + records;
    }

    // Cut `bytes` off the end.
    [[nodiscard]] QByteArray truncated(int bytes_off) const {
        const QByteArray whole = bytes();
        return whole.left(whole.size() - bytes_off);
    }

private:
    static void append_u16(QByteArray& bytes, std::uint16_t value) {
        bytes.append(char(value >> 8));
        bytes.append(char(value & 0xFF));
    }

    bool response;
    QByteArray question_bytes;
    QByteArray records;
    std::uint16_t count = 0;
    int forced_count = -1;
};

} // namespace client_test
