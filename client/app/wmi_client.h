#pragma once

#include "platform/wmi.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// The program's client of the management service (WMI): one connection to one namespace, for one
// operation on one thread. Failures raise std::runtime_error with the texts below. This platform
// has no such service: connecting fails with "WMI is not available on this platform".
class WmiClient {
public:
    using Rows = std::vector<std::vector<std::u16string>>;

    // Connects to the namespace, as "ROOT\CIMV2".
    explicit WmiClient(std::u16string_view namespace_path);
    WmiClient(std::u16string_view namespace_path, const platform::wmi::Connector& connector);

    std::vector<platform::wmi::Object> exec_query(std::u16string_view query);
    // "SELECT <columns> FROM <class_text>" (the class text may carry a WHERE clause): one row per
    // object, one text per column. Integers of 32 bits become decimal text, texts stay, booleans
    // become "1" or "0"; anything else (64-bit integers, nulls) is empty text.
    Rows select(std::u16string_view class_text, const std::vector<std::u16string>& columns);
    // The property of the first result object where it is a text; empty when none is.
    std::u16string query_string(std::u16string_view query, std::u16string_view property);
    // The same with an 8-bit query, each byte one unit.
    std::u16string query_string_ascii(std::string_view query, std::u16string_view property);
    // Every non-empty text property of the class, by name.
    std::unordered_map<std::u16string, std::u16string> get_properties(std::u16string_view class_name);

private:
    std::unique_ptr<platform::wmi::Service> services;
};

// A result code as the connection errors write it: "0x" and eight upper-case hexadecimal digits.
[[nodiscard]] std::string wmi_hex_code(std::int32_t code);

} // namespace quorvel
