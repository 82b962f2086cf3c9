/*
 * Provides a connector whose services answer from the fake's maps and log into its lists.
 * Connector and services refer back to the fake, so it must outlive them, and answers changed
 * after connecting take effect at once.
 */
#include "platform/fakes/fake_wmi.h"

namespace platform::wmi {
namespace {

// What an unknown query or class answers: the service's "invalid query" code.
constexpr std::int32_t invalid = static_cast<std::int32_t>(0x80041017);

class FakeService final : public Service {
public:
    explicit FakeService(FakeWmi& owner) : wmi(owner) {}

    std::int32_t exec_query(std::u16string_view query, std::vector<Object>& objects) override {
        // Logged before the lookup, so unknown queries are listed as well.
        wmi.queries.emplace_back(query);
        const auto found = wmi.answers.find(query);
        if (found == wmi.answers.end()) {
            return invalid;
        }
        // Objects are handed over even when the answer carries an error, so a test can script a
        // query that fails partway.
        objects = found->second.objects;
        return found->second.error;
    }

    ClassNames class_property_names(std::u16string_view class_name) override {
        const auto found = wmi.classes.find(class_name);
        return found != wmi.classes.end() ? found->second : ClassNames{invalid, 0, {}};
    }

private:
    FakeWmi& wmi;
};

} // namespace

Connector FakeWmi::connector() {
    return [this](std::u16string_view namespace_path) {
        // Failed connections are recorded too. The failure stage is read at each connection, so a
        // test can let a later attempt succeed.
        namespaces.emplace_back(namespace_path);
        if (fail_stage != ConnectStage::connected) {
            return Connection{fail_stage, fail_code, nullptr};
        }
        return Connection{ConnectStage::connected, 0, std::make_unique<FakeService>(*this)};
    };
}

} // namespace platform::wmi
