#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/temp_dir.h"
#include "testing/test_pki.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace libquorvel::test {

// The I/O context the client and its stand-ins share, and a file with the test CA.
class WebServiceFixture : public ::testing::Test {
protected:
    WebServiceFixture() { testing_support::TestPki::shared().write_ca_file(ca_file); }

    static const testing_support::TestPki& pki() { return testing_support::TestPki::shared(); }

    // Points the web service at one stand-in on 127.0.0.1 that it trusts through the test CA.
    void point_at_stand_in(WebService& web_service, std::uint16_t port) const {
        const char* host = "127.0.0.1";
        web_service.set_trusted_ca_file__threadsafe(ca_file);
        web_service.set_endpoints__threadsafe(&host, &port, 1);
    }

    static std::shared_ptr<HttpRequest> get(std::string target) {
        return std::make_shared<HttpRequest>(HttpRequest::get, std::move(target));
    }

    // A stop flag that a test raises by hand.
    struct Stop {
        StopFlag flag = std::make_shared<std::atomic<bool>>(false);
        [[nodiscard]] BorrowedStopFlag borrow() const { return BorrowedStopFlag(flag); }
        void raise() const { flag->store(true); }
    };

    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    testing_support::TempDir dir;
    std::string ca_file = (dir.path() / "ca.pem").string();
};

// What a request gave back.
struct Response {
    Error error;
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
};

} // namespace libquorvel::test
