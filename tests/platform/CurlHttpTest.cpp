/*
 * Tests the HTTP client against real servers on the loopback interface: one that answers, one that
 * refuses or stays silent, and one with a certificate of its own making. Each request goes through
 * a helper that polls until the callback has run and checks that it ran once. The log is collected
 * too, since a failure has to be explained there without giving away the query of the address.
 */
#include "platform/desktop/CurlHttp.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/RawPeer.h"
#include "support/PollUntil.h"

namespace platform {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Reply = std::pair<bool, std::string>;

/// Runs a server on a free loopback port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so it is known at once. Waiting until the server
    // runs lets requests, and the stop in the destructor, find it listening.
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")), m_server(server), m_thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening call; only then can the thread be joined as the members are
    // destroyed.
    ~Serving() { m_server.stop(); }

    const int port;

private:
    httplib::Server& m_server;
    // Declared last, so it starts after the other members are set and is joined before they go.
    std::jthread m_thread;
};

std::unique_ptr<httplib::SSLServer> serverWithSelfSignedCertificate() {
    // An Ed25519 key serves both as the certificate's public key and as its signer.
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    // Valid for an hour from now, so that its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // No digest is named, because Ed25519 does its own hashing and signing fails with one.
    X509_sign(certificate.get(), key.get(), nullptr);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class CurlHttpTest : public testing::Test {
protected:
    Reply get(const std::string& address) {
        std::vector<Reply> replies;
        http.get(address, [&](bool success, const std::string& body) { replies.emplace_back(success, body); });
        // The callback may not run inside get; it has to wait for a poll.
        EXPECT_TRUE(replies.empty());
        EXPECT_TRUE(support::pollUntil([this] { http.poll(); }, [&] { return !replies.empty(); }));
        // One more poll would bring out a second callback for the same request.
        http.poll();
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    static std::string local(int port, const std::string& target) {
        return fmt::format("http://127.0.0.1:{}{}", port, target);
    }

    std::vector<std::string> lines;
    // The line is a view that may end with the call, so the collected lines are copies.
    base::Log log{[this](base::Log::Level, std::string_view line) { lines.emplace_back(line); }};
    // The short limit keeps the test with a silent server to about a second.
    CurlHttp http{log, std::chrono::seconds(1)};
};

TEST_F(CurlHttpTest, StatusDecidesSuccessAndRedirectsStayOnTheWeb) {
    httplib::Server server;
    // Each connection serves one request, so the step after a redirect needs a new one.
    server.set_keep_alive_max_count(1);
    server.Get("/ok", [](const auto&, auto& response) { response.body = "ok"; });
    server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/ok"); });
    server.Get("/escape", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/broken", [](const auto&, auto& response) {
        response.status = 500;
        response.body = "sorry";
    });
    const Serving serving(server);

    EXPECT_EQ(get(local(serving.port, "/moved")), Reply(true, "ok"));
    // A status of 500 means failure, yet the body is still handed over.
    EXPECT_EQ(get(local(serving.port, "/broken?password=secret")), Reply(false, "sorry"));
    // A redirect may lead to another page but not to a local file, just as such an address is
    // refused directly below.
    EXPECT_EQ(get(local(serving.port, "/escape")), Reply(false, ""));
    EXPECT_EQ(get("file:///etc/passwd"), Reply(false, ""));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("secret"))));
}

TEST_F(CurlHttpTest, UnreachableAndSilentServersFail) {
    support::RawPeer peer;
    // The peer has a port but does not listen yet, so the connection is refused.
    EXPECT_EQ(get(local(peer.port(), "/?password=secret")), Reply(false, ""));
    peer.listen();
    // Now the connection is made but no answer comes, and the time limit has to end the request.
    EXPECT_EQ(get(local(peer.port(), "/?password=secret")), Reply(false, ""));
    EXPECT_THAT(lines, Contains(HasSubstr("Timeout")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("secret"))));
}

TEST_F(CurlHttpTest, UntrustedCertificateIsRefused) {
    const auto server = serverWithSelfSignedCertificate();
    const Serving serving(*server);
    // The server itself works; the request fails because no known authority has signed its
    // certificate.
    EXPECT_EQ(get(fmt::format("https://127.0.0.1:{}/", serving.port)), Reply(false, ""));
    EXPECT_THAT(lines, Contains(HasSubstr("certificate")));
}

} // namespace
} // namespace platform
