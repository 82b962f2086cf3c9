#pragma once

#include "client/app/quorvel_app.h"
#include "client/login/credential_store.h"
#include "client/login/login_controller.h"
#include "client/login/sso_flow.h"

#include <QSharedPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace login_test {

// A single sign-on flow that only counts what the controller asks of it.
class CountingSsoFlow : public quorvel::SsoFlow {
public:
    bool start(Provider provider) override {
        current = provider;
        ++starts;
        return true;
    }
    void stop() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

// A controller whose library start only records the attempt; the test ends each start itself.
struct FakeStartController {
    FakeStartController() : FakeStartController(nullptr) {}
    // With a store of the test's own; `store` then stays null.
    explicit FakeStartController(std::unique_ptr<quorvel::CredentialStore> owned_store) {
        if (owned_store == nullptr) {
            auto memory = std::make_unique<quorvel::MemoryCredentialStore>();
            store = memory.get();
            owned_store = std::move(memory);
        }
        sso = new CountingSsoFlow;
        controller = std::make_unique<quorvel::LoginController>(std::move(owned_store), sso);
        controller->setLibraryStart([this](const quorvel::LoginController::UserPassword& credentials, bool,
                                           quorvel::LoginController::StartCompletion done) {
            starts.push_back(credentials);
            completion = std::move(done);
        });
    }

    // Ends the running start as the library's I/O thread would after the options' callbacks; the
    // encrypted password goes the callbacks' way.
    void complete(std::optional<std::string> error, QSharedPointer<quorvel::InitialData> data,
                  const std::string& encrypted_password = {}) {
        if (!encrypted_password.empty()) {
            quorvel::LoginController::InitialDataWithThis context{data, controller.get()};
            QUORVEL_USER_DATA user_data{};
            user_data.pointer = &context;
            quorvel::LoginController::on_libquorvel_encrypted_password_generated(
                libquorvel::EncryptedPassword{encrypted_password}, user_data);
            QCoreApplication::processEvents();
        }
        auto done = std::move(completion);
        completion = nullptr;
        done(std::move(error), std::move(data));
    }

    quorvel::MemoryCredentialStore* store = nullptr;
    CountingSsoFlow* sso = nullptr;
    std::unique_ptr<quorvel::LoginController> controller;
    std::vector<quorvel::LoginController::UserPassword> starts;
    quorvel::LoginController::StartCompletion completion;
};

// The answer of an accepted login.
inline QSharedPointer<quorvel::InitialData>
accepted_login(const QString& email = QStringLiteral("answer@example.com")) {
    auto data = QSharedPointer<quorvel::InitialData>::create();
    auto& properties = data->properties;
    properties.user_id = 7;
    properties.email = email;
    properties.country_code = QStringLiteral("DE");
    properties.country = QStringLiteral("Germany");
    properties.session_id = QStringLiteral("session-1");
    properties.account_json = QStringLiteral(R"({"token":"token-new","user":{"affiliateId":3}})");
    return data;
}

inline QSharedPointer<quorvel::InitialData> refused_login(const QString& auth_error) {
    auto data = QSharedPointer<quorvel::InitialData>::create();
    data->properties.auth_error = auth_error;
    return data;
}

} // namespace login_test
