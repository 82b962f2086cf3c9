#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::wmi {

// The management service (WMI) answers queries about the machine in its own query language.
// This platform has none; the interface is here so the program's client of it can be driven by
// tests, and so that a connection fails with a clear reason.

// A property value, as the service types it; monostate is null (or a type nobody reads).
using Value = std::variant<std::monostate, std::int32_t, std::int64_t, bool, std::u16string>;

struct Object {
    std::vector<std::pair<std::u16string, Value>> properties;
    // The property's value; null when the object has no such property.
    [[nodiscard]] Value get(std::u16string_view name) const;
};

struct ClassNames {
    std::int32_t object_error = 0; // fetching the class failed with this code
    std::int32_t names_error = 0;  // listing its properties failed with this code
    std::vector<std::u16string> names;
};

// A connection to one namespace.
class Service {
public:
    virtual ~Service() = default;
    // Runs a query; 0 and the result objects in order, or the failure code.
    virtual std::int32_t exec_query(std::u16string_view query, std::vector<Object>& objects) = 0;
    // The names of the class's own (non-system) properties.
    virtual ClassNames class_property_names(std::u16string_view class_name) = 0;
};

enum class ConnectStage {
    connected,
    unavailable, // there is no management service on this platform
    locator,     // the service's entry object could not be made
    server,      // the namespace could not be connected
    security,    // the connection's security could not be set
};

struct Connection {
    ConnectStage stage = ConnectStage::unavailable;
    std::int32_t code = 0;
    std::unique_ptr<Service> service; // set when connected
};

using Connector = std::function<Connection(std::u16string_view namespace_path)>;

// The platform's service: unavailable here, whatever the namespace.
[[nodiscard]] Connection connect(std::u16string_view namespace_path);

} // namespace platform::wmi
