/*
 * Runs HttpsConnection against a TLS server started by the test itself on a loopback address. A
 * test registers the reply for a path, opens a connection, sends one or more requests and compares
 * error, status, body and callback values; some also look at the requests that the server
 * recorded. Client and server are built on the same io_context, and run_coroutine turns each
 * coroutine of the connection into a plain call with a result. The later tests cover limits,
 * stopping, refused requests, certificate checks and the errors of a failed connect.
 */
#include "libquorvel/webservice/https_connection.h"
#include "testing/gtest_capability.h"
#include "testing/log_capture.h"
#include "testing/run_coroutine.h"
#include "testing/webapi_server.h"
#include "webservice_fixture.h"

#include <boost/asio/ip/tcp.hpp>
#include <gmock/gmock.h>

namespace libquorvel::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::LogCapture;
using testing_support::Reply;
using testing_support::run_coroutine;
using testing_support::WebApiServer;

// Tests of requests start from connected(). Tests of the connect step itself use make_connection()
// and connect(), which leave the error to the caller.
class HttpsConnectionTest : public WebServiceFixture {
protected:
    // A non-empty trust replaces the fixture's CA file; otherwise ca_file is used, so that the
    // test server's certificate verifies.
    std::shared_ptr<HttpsConnection> make_connection(std::uint64_t body_limit = default_response_body_limit,
                                                     const std::string& trust = "") {
        return std::make_shared<HttpsConnection>(context->get_executor(), trust.empty() ? ca_file : trust,
                                                 body_limit);
    }

    // Returns the error instead of checking it, because several tests expect the connect to fail
    // and compare its text.
    Error connect(HttpsConnection& connection, const std::string& host, std::uint16_t port,
                  BorrowedStopFlag stop = {}) {
        return run_coroutine(*context, connection.connect(host, port, 5, stop));
    }

    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns one. After a failed connect the caller therefore still gets the object and goes
    // on with it.
    std::shared_ptr<HttpsConnection> connected(std::uint64_t body_limit = default_response_body_limit) {
        auto connection = make_connection(body_limit);
        const auto error = connect(*connection, "127.0.0.1", server.port());
        EXPECT_TRUE(error.succeeded()) << error.text();
        return connection;
    }

    // Status and body are passed by reference and filled while the coroutine runs, so whatever was
    // received before a failure stays in the returned Response. The stop and limit tests rely on
    // this.
    Response send(HttpsConnection& connection, const std::shared_ptr<HttpRequest>& request,
                  BorrowedStopFlag stop = {}) {
        Response response;
        response.error =
            run_coroutine(*context, connection.send_request(request, response.status, response.body, stop));
        return response;
    }

    // Being a member of the derived class, the server is built after the fixture's context and
    // destroyed before it.
    WebApiServer server{*context, pki().localhost()};
};

TEST_F(HttpsConnectionTest, ContentLengthIsReportedBeforeAnyBodyByte) {
    server.set_reply("/ten", Reply::text("0123456789"));
    const auto connection = connected();
    std::vector<std::string> events;
    auto request = get("/ten");
    // Both callbacks write to the same list, which makes their order relative to each other
    // visible.
    request->on_content_length = [&](std::uint64_t n) { events.push_back("length " + std::to_string(n)); };
    request->on_bytes_received = [&](std::uint64_t n) { events.push_back("total " + std::to_string(n)); };

    const auto response = send(*connection, request);

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(response.status, 200u);
    EXPECT_EQ(response.body, "0123456789");
    // One length and at least one total. The number of totals depends on how the reads split the
    // body, so only the first and last entries are fixed.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "length 10");
    EXPECT_EQ(events.back(), "total 10");

    const auto seen = server.requests_to("/ten");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].field("Host"), "127.0.0.1");
    EXPECT_EQ(seen[0].field("User-Agent"), "Boost.Beast/356");
    // A GET without a body leaves the field out altogether; it does not send a length of 0.
    EXPECT_EQ(seen[0].field("Content-Length"), std::nullopt);
}

TEST_F(HttpsConnectionTest, LargeDeclaredBodyArrivesWholeAcrossManyReads) {
    // Longer than the steps in which the body is made writable, and not a multiple of them.
    std::string text(3 * 256 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i / 1000 term shifts the pattern every 1000 bytes. With i * 7 alone the text would
        // repeat every 26 bytes, and a piece put in the wrong place by a multiple of 26 would go
        // unnoticed. For example, index 1000 gives 7001 % 26 = 7, so 'h', where the plain pattern
        // has 'g'.
        text[i] = static_cast<char>('a' + (i * 7 + i / 1000) % 26);
    }
    server.set_reply("/large", Reply::text(text));
    const auto connection = connected();
    std::uint64_t last_total = 0;
    auto request = get("/large");
    // The callback gets the running total, not the size of the last piece, so the last value must
    // equal the whole length of 786439 bytes.
    request->on_bytes_received = [&](std::uint64_t total) { last_total = total; };

    const auto response = send(*connection, request);

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(last_total, text.size());
    // Compared inside EXPECT_TRUE so that a failure prints a size and not two texts of 768 KB.
    EXPECT_TRUE(response.body == text) << "body of " << response.body.size() << " bytes differs";
}

TEST_F(HttpsConnectionTest, PostCarriesItsBodyAndCallerFieldsReplaceTheOwnOnes) {
    server.set_reply("/login", Reply::text("ok"));
    const auto connection = connected();
    auto request = std::make_shared<HttpRequest>(HttpRequest::post, "/login");
    // The explicit length keeps the zero byte and what follows it. Built from the literal alone,
    // the string would end after "a", and the expected Content-Length of 3 would not hold.
    request->body = std::string("a\0b", 3);
    // Takes the place of the connection's own User-Agent, which the GET test above sees when the
    // caller sets none.
    request->headers[boost::beast::http::field::user_agent] = "Custom/1";
    request->headers[boost::beast::http::field::content_type] = "application/x-protobuf";

    const auto response = send(*connection, request);

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    const auto seen = server.requests_to("/login");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, std::string("a\0b", 3));
    EXPECT_EQ(seen[0].field("Content-Length"), "3");
    EXPECT_EQ(seen[0].field("User-Agent"), "Custom/1");
    EXPECT_EQ(seen[0].field("Content-Type"), "application/x-protobuf");
}

TEST_F(HttpsConnectionTest, ChunkedBodyArrivesInPiecesOfAtMost1024Bytes) {
    std::string payload(5000, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<char>('a' + i % 26);
    }
    auto reply = Reply::text(payload);
    reply.framing = Reply::Framing::chunked;
    // Larger than 1024, so a single chunk has to be handed over in several pieces. The 5000 bytes
    // travel as chunks of 1500, 1500, 1500 and 500.
    reply.chunk_size = 1500;
    server.set_reply("/chunked", reply);
    const auto connection = connected();
    std::vector<std::uint64_t> totals;
    bool length_reported = false;
    auto request = get("/chunked");
    request->on_content_length = [&](std::uint64_t) { length_reported = true; };
    request->on_bytes_received = [&](std::uint64_t total) { totals.push_back(total); };

    const auto response = send(*connection, request);

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(response.body, payload);
    // Chunked framing announces no total length, so there is nothing to report in advance.
    EXPECT_FALSE(length_reported);
    // Four pieces of 1024 bytes make only 4096, so 5000 bytes need at least five calls.
    ASSERT_GE(totals.size(), 5u);
    std::uint64_t previous = 0;
    for (const auto total : totals) {
        // The subtraction is unsigned: a total that went backwards would wrap to a huge number and
        // fail here as well.
        EXPECT_LE(total - previous, 1024u);
        EXPECT_GE(total, previous);
        previous = total;
    }
    EXPECT_EQ(totals.back(), 5000u);
}

TEST_F(HttpsConnectionTest, NoContentWithoutLengthIsASuccessAndTheConnectionStaysUsable) {
    const LogCapture log;
    auto reply = Reply::text("", 204);
    reply.framing = Reply::Framing::none;
    server.set_reply("/empty", reply);
    server.set_reply("/next", Reply::text("next"));
    const auto connection = connected();

    const auto response = send(*connection, get("/empty"));

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(response.status, 204u);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(log.texts('D'), Contains("Response without content, return only code."));

    // A status without a body keeps the connection in step whatever length it declares.
    auto declaring = Reply::text("", 204);
    declaring.framing = Reply::Framing::none;
    // Announces five bytes that never follow. A client that believed the field would wait for
    // them, or take them from the start of the next reply.
    declaring.fields = {{"Content-Length", "5"}};
    server.set_reply("/declaring", declaring);
    std::vector<std::uint64_t> lengths;
    auto request = get("/declaring");
    request->on_content_length = [&](std::uint64_t n) { lengths.push_back(n); };
    const auto declared = send(*connection, request);
    ASSERT_TRUE(declared.error.succeeded()) << declared.error.text();
    EXPECT_EQ(declared.body, "");
    // The callback comes exactly once and reports 0, the length that a 204 really has, not the
    // declared 5.
    EXPECT_EQ(lengths, std::vector<std::uint64_t>{0});

    const auto next = send(*connection, get("/next"));
    ASSERT_TRUE(next.error.succeeded()) << next.error.text();
    EXPECT_EQ(next.body, "next");
    // All three exchanges used one connection, so the last success does not come from a silent
    // reconnect.
    EXPECT_EQ(server.connections_accepted(), 1u);
}

TEST_F(HttpsConnectionTest, ConnectionCloseIsASuccessThenTheConnectionIsClosed) {
    const LogCapture log;
    auto reply = Reply::text("bye");
    reply.close = true;
    server.set_reply("/bye", reply);
    const auto connection = connected();

    const auto response = send(*connection, get("/bye"));

    ASSERT_TRUE(response.error.succeeded()) << response.error.text();
    EXPECT_EQ(response.body, "bye");
    EXPECT_THAT(log.texts('D'), Contains("Server asked to close connection"));
    EXPECT_FALSE(connection->is_tls_established());
    // The connection does not reopen itself: the same request that just succeeded now fails at the
    // write. Only the start of the message is compared, as the rest is the reason given by the
    // layer below.
    const auto after = send(*connection, get("/bye"));
    EXPECT_THAT(std::string(after.error.text()), StartsWith("Cannot write HTTP-request: "));
}

TEST_F(HttpsConnectionTest, ResponsesOverTheLimitsFail) {
    auto chunked = Reply::text(std::string(5000, 'x'));
    chunked.framing = Reply::Framing::chunked;
    auto declared = Reply::text(std::string(5000, 'x'));
    auto big_header = Reply::text("small");
    // The padding alone exceeds the 8192 bytes allowed for a header, while the body "small" stays
    // far below the body limit, so only the header limit can be hit.
    big_header.fields.emplace_back("X-Padding", std::string(9000, 'p'));
    struct Case {
        const char* name;
        Reply reply;
        std::string error;
        QUORVEL_HTTP_CODE status;
    };
    // The status shows when each limit strikes. A chunked body has no known size, so the header is
    // accepted with 200 and the failure comes once more than 4096 bytes arrive. A declared length
    // of 5000 is refused with the header, and the status stays 0.
    const Case cases[] = {
        {"chunked body grows past the limit", chunked, "body limit exceeded (on receiving data)", 200},
        {"declared length past the limit", declared, "Cannot receive HTTP header: body limit exceeded", 0},
        {"header past 8192 bytes", big_header, "Cannot receive HTTP header: header limit exceeded", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.set_reply("/limit", c.reply);
        // Each case gets its own connection, because the one before ended in the middle of a
        // response.
        const auto connection = connected(4096);
        const auto response = send(*connection, get("/limit"));
        EXPECT_EQ(response.error.text(), c.error);
        EXPECT_EQ(response.status, c.status);
    }
}

TEST_F(HttpsConnectionTest, StopWhileTheBodyIsReadGivesStopped) {
    auto reply = Reply::text(std::string(100'000, 'x'));
    reply.stall_after = 100;
    server.set_reply("/slow", reply);
    const auto connection = connected();
    const Stop stop;
    auto request = get("/slow");
    // Raised from inside the progress callback, so the header and a first piece of the body have
    // already arrived. That is why status 200 and a non-empty body are expected next to the error.
    request->on_bytes_received = [&](std::uint64_t) { stop.raise(); };

    const auto response = send(*connection, request, stop.borrow());

    EXPECT_EQ(response.error.text(), "Stopped.");
    EXPECT_EQ(response.status, 200u);
    // What arrived before the stop, and nothing beyond it.
    EXPECT_FALSE(response.body.empty());
    EXPECT_LT(response.body.size(), 100'000u);
    // Anything but 'x' would mean that the body kept buffer space which was made ready but never
    // filled.
    EXPECT_EQ(response.body.find_first_not_of('x'), std::string::npos);
}

TEST_F(HttpsConnectionTest, BadRequestsAreRefusedWithoutSending) {
    const auto connection = connected();
    auto header_injection = get("/ok");
    // Written out as it is, the line break would end the field and turn the rest into a header
    // line of its own.
    header_injection->headers[boost::beast::http::field::authorization] = "token\r\nX-Admin: 1";
    struct Case {
        std::shared_ptr<HttpRequest> request;
        const char* error;
    };
    const Case cases[] = {
        {get(""), "HTTP path is not defined"},
        {get("/a b"), "HTTP path has a space or a control character"},
        {get("/a\r\nX-Admin: 1"), "HTTP path has a space or a control character"},
        {header_injection, "Bad HTTP header field Authorization"},
    };
    // One connection serves all the cases, since a refused request puts nothing on the wire.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request->target);
        EXPECT_EQ(send(*connection, c.request).error.text(), c.error);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpsConnectionTest, LocalNamesOfTheCertificateVerify) {
    // Both hosts reach the same server, so its certificate has to cover the address as well as the
    // name.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const auto connection = make_connection();
        const auto error = connect(*connection, host, server.port());
        EXPECT_TRUE(error.succeeded()) << error.text();
        EXPECT_TRUE(connection->is_tls_established());
    }
}

TEST_F(HttpsConnectionTest, Ipv6LoopbackOfTheCertificateVerifies) {
    std::unique_ptr<WebApiServer> ipv6;
    // Binding to ::1 throws on a machine without IPv6. That says nothing about the connection
    // code, so it goes to the capability macro.
    try {
        WebApiServer::Options options;
        options.address = "::1";
        ipv6 = std::make_unique<WebApiServer>(*context, pki().localhost(), options);
    } catch (const boost::system::system_error& e) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no IPv6 loopback here: " << e.what();
    }
    const auto connection = make_connection();
    const auto error = connect(*connection, "::1", ipv6->port());
    EXPECT_TRUE(error.succeeded()) << error.text();
}

TEST_F(HttpsConnectionTest, UntrustedServersFailTheHandshake) {
    const WebApiServer wrong_name(*context, pki().wrong_name());
    const WebApiServer unknown_ca(*context, pki().unknown_ca());
    struct Case {
        const char* name;
        std::uint16_t port;
        std::string trust;
    };
    const std::string system_store = "";
    // Each case breaks one thing: the name in the certificate, the CA that signed it, or the trust
    // setting used with the otherwise good server.
    const Case cases[] = {
        {"certificate for another name", wrong_name.port(), ca_file},
        {"certificate from an unknown CA", unknown_ca.port(), ca_file},
        {"test CA not trusted by the system store", server.port(), system_store},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built directly because make_connection() may put ca_file in place of its trust argument;
        // here c.trust has to arrive as given.
        const auto connection =
            std::make_shared<HttpsConnection>(context->get_executor(), c.trust, default_response_body_limit);
        const auto error = connect(*connection, "127.0.0.1", c.port);
        EXPECT_THAT(std::string(error.text()), StartsWith("Cannot perform SSL-handshake with 127.0.0.1 : "));
        EXPECT_THAT(std::string(error.text()), HasSubstr("certificate verify failed"));
        EXPECT_FALSE(connection->is_tls_established());
    }
}

TEST_F(HttpsConnectionTest, ConnectFailuresNameTheirStep) {
    std::uint16_t closed_port = 0;
    {
        // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
        // nothing listens there when the connect below tries it.
        boost::asio::ip::tcp::acceptor probe(*context, {boost::asio::ip::make_address("127.0.0.1"), 0});
        closed_port = probe.local_endpoint().port();
    }
    const auto refused = make_connection();
    EXPECT_EQ(connect(*refused, "127.0.0.1", closed_port).text(),
              fmt::format("Cannot connect to 127.0.0.1:{}: Connection refused", closed_port));

    const auto missing = (dir.path() / "missing.pem").string();
    // The constructor accepts a path that does not exist; the error appears only when connect()
    // loads the file.
    const auto untrusting = make_connection(default_response_body_limit, missing);
    EXPECT_THAT(std::string(connect(*untrusting, "127.0.0.1", server.port()).text()),
                StartsWith("Cannot load trusted certificates from " + missing + ": "));

    const Stop stop;
    // The flag is raised before connect() begins, so not even the TCP connection may be opened.
    stop.raise();
    const auto stopped = make_connection();
    EXPECT_EQ(connect(*stopped, "127.0.0.1", server.port(), stop.borrow()).text(), "Stopped.");
    EXPECT_FALSE(stopped->is_tcp_connected());
}

TEST_F(HttpsConnectionTest, CloseEndsTlsAndTheServerSeesTheConnectionEnd) {
    const auto connection = connected();
    run_coroutine(*context, connection->close());
    EXPECT_FALSE(connection->is_tls_established());
    EXPECT_THAT(std::string(send(*connection, get("/x")).error.text()),
                StartsWith("Cannot write HTTP-request: "));
}

} // namespace
} // namespace libquorvel::test
