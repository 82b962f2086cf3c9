#include "client/app/wmi_client.h"

#include "client/app/wide_text.h"

#include <cstdio>
#include <set>
#include <stdexcept>

namespace quorvel {
namespace {

std::u16string widen(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        wide[i] = static_cast<unsigned char>(text[i]);
    }
    return wide;
}

std::u16string column_text(const platform::wmi::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        const auto text = std::to_string(*number);
        return widen(text);
    }
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? u"1" : u"0";
    }
    return {};
}

} // namespace

std::string wmi_hex_code(std::int32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
    return text;
}

WmiClient::WmiClient(std::u16string_view namespace_path) : WmiClient(namespace_path, platform::wmi::connect) {
}

WmiClient::WmiClient(std::u16string_view namespace_path, const platform::wmi::Connector& connector) {
    auto connection = connector(namespace_path);
    switch (connection.stage) {
    case platform::wmi::ConnectStage::connected:
        services = std::move(connection.service);
        return;
    case platform::wmi::ConnectStage::unavailable:
        throw std::runtime_error("WMI is not available on this platform");
    case platform::wmi::ConnectStage::locator:
        throw std::runtime_error("Cannot create IWbemLocator object, COM-error " +
                                 wmi_hex_code(connection.code));
    case platform::wmi::ConnectStage::server:
        throw std::runtime_error("IWbemLocator::ConnectServer() returned error " +
                                 wmi_hex_code(connection.code));
    case platform::wmi::ConnectStage::security:
        throw std::runtime_error("Failed to set proxy blanket, COM-error " + wmi_hex_code(connection.code));
    }
    throw std::logic_error("Unknown WMI connection stage");
}

std::vector<platform::wmi::Object> WmiClient::exec_query(std::u16string_view query) {
    std::vector<platform::wmi::Object> objects;
    if (const auto error = services->exec_query(query, objects); error != 0) {
        throw std::runtime_error("IWbemServices::ExecQuery() returned error " + std::to_string(error));
    }
    return objects;
}

WmiClient::Rows WmiClient::select(std::u16string_view class_text,
                                  const std::vector<std::u16string>& columns) {
    std::u16string query = u"SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        query += (i > 0 ? u"," : u"") + columns[i];
    }
    query += u" FROM ";
    query += class_text;
    Rows rows;
    for (const auto& object : exec_query(query)) {
        auto& row = rows.emplace_back();
        for (const auto& column : columns) {
            row.push_back(column_text(object.get(column)));
        }
    }
    return rows;
}

std::u16string WmiClient::query_string(std::u16string_view query, std::u16string_view property) {
    for (const auto& object : exec_query(query)) {
        if (const auto value = object.get(property); std::holds_alternative<std::u16string>(value)) {
            return std::get<std::u16string>(value);
        }
    }
    return {};
}

std::u16string WmiClient::query_string_ascii(std::string_view query, std::u16string_view property) {
    return query_string(widen(query), property);
}

std::unordered_map<std::u16string, std::u16string> WmiClient::get_properties(std::u16string_view class_name) {
    const auto found = services->class_property_names(class_name);
    if (found.object_error != 0) {
        throw std::runtime_error("IWbemServices::GetObject() failed with error " +
                                 std::to_string(found.object_error));
    }
    if (found.names_error != 0) {
        throw std::runtime_error("IWbemClassObject::GetNames() failed with error " +
                                 std::to_string(found.names_error));
    }
    std::set<std::u16string> names;
    for (const auto& name : found.names) {
        if (!name.empty()) {
            names.insert(name);
        }
    }
    std::unordered_map<std::u16string, std::u16string> properties;
    const auto narrow_class = wstring_to_string(class_name);
    for (const auto& name : names) {
        auto value = query_string_ascii("SELECT " + wstring_to_string(name) + " FROM " + narrow_class, name);
        if (!value.empty()) {
            properties.emplace(name, std::move(value));
        }
    }
    return properties;
}

} // namespace quorvel
