// The update-check route of the web-API stand-in when it offers a package file: what it signs and
// what it serves.

#include "libquorvel/webservice/web_service.h"
#include "testing/run_coroutine.h"
#include "testing/temp_dir.h"
#include "testing/update_service.h"
#include "testing/webapi_server.h"
#include "tests/libquorvel/webservice/webservice_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace testing_support {
namespace {

using libquorvel::HttpRequest;

class UpdateServiceTest : public libquorvel::test::WebServiceFixture {
protected:
    UpdateServiceTest() {
        service.install(server);
        point_at_stand_in(*web_service, server.port());
    }

    libquorvel::test::Response fetch(const std::string& target) {
        const auto request = std::make_shared<HttpRequest>(HttpRequest::get, target);
        libquorvel::test::Response response;
        response.error = run_coroutine(
            *context, web_service->send_http_request(request, response.status, response.body, {}));
        EXPECT_TRUE(response.error.succeeded()) << response.error.text();
        return response;
    }

    void write(const std::string& bytes) const { write_file(file, bytes); }

    const TempDir folder;
    const std::filesystem::path file = folder.path() / "package.deb";
    UpdateService service;
    WebApiServer server{*context, pki().localhost()};
    std::shared_ptr<libquorvel::WebService> web_service = std::make_shared<libquorvel::WebService>(context);
};

// Signed as the file was when offered, served as it is at each download: a file changed later
// goes out with a signature that no longer matches it (Ed25519 signs deterministically).
TEST_F(UpdateServiceTest, AnOfferedFileIsSignedAsOfferedAndServedAsItIsNow) {
    write("package as offered");
    const std::string base = "https://127.0.0.1:" + std::to_string(server.port());
    const std::string url = service.offer_file(server, base, "5.20.0", file);
    const std::string target = "/updates/quorvel_5.20.0_amd64.deb";
    EXPECT_EQ(url, base + target);
    EXPECT_EQ(fetch("/check_update?os=linux").body, UpdateService::answer("5.20.0", url));

    EXPECT_EQ(fetch(target).body, "package as offered");
    const std::string signature = service.signing_key().signature_file("package as offered");
    EXPECT_EQ(fetch(target + ".sig").body, signature);

    write("package changed afterwards");
    EXPECT_EQ(fetch(target).body, "package changed afterwards");
    EXPECT_EQ(fetch(target + ".sig").body, signature);

    std::filesystem::remove(file);
    EXPECT_EQ(fetch(target).status, 500U);
}

TEST_F(UpdateServiceTest, AFileThatCannotBeReadIsNoOffer) {
    EXPECT_THROW(service.offer_file(server, "https://127.0.0.1", "5.20.0", file), std::runtime_error);
    EXPECT_THROW(service.offer_file(server, "https://127.0.0.1", "5.20.0", folder.path()),
                 std::runtime_error);
    EXPECT_EQ(fetch("/check_update?os=linux").body, "");
}

} // namespace
} // namespace testing_support
