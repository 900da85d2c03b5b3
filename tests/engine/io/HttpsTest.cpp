/*
 * Checks that Http refuses a TLS server whose certificate is signed only by itself. The server
 * makes its key and certificate when it is built, listens on a port the system picks and answers
 * from a thread of its own, while the test runs frames until the callback comes. Its page is sent
 * only after a completed handshake, so an empty body and an error about the certificate show that
 * the client turned back.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <thread>

#include "engine/io/Http.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

/// A TLS listener on the loopback that shows a certificate signed by nobody the system trusts, and answers anyone who
/// accepts it anyway.
class UntrustedServer {
public:
    // Context, listener and port are all set before the thread starts, since Serve uses the first
    // two without a lock.
    UntrustedServer() {
        context = SSL_CTX_new(TLS_server_method());
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from an hour ago until an hour from now, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, and the signature below is made with the
        // certificate's own key.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        SSL_CTX_use_certificate(context, certificate);
        SSL_CTX_use_PrivateKey(context, key);
        // The context holds its own references to both, so the local ones can go.
        X509_free(certificate);
        EVP_PKEY_free(key);

        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 4);
        // The port was asked for as 0, so the number the system chose has to be read back, in
        // network byte order.
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    // Shutting the listener down wakes the accept that the thread waits in, which then returns a
    // negative value and ends the loop. The context is freed after the join because the thread may
    // use it until then.
    ~UntrustedServer() {
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
        SSL_CTX_free(context);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    void Serve() {
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            SSL* tls = SSL_new(context);
            SSL_set_fd(tls, connection);
            // A client that rejects the certificate breaks off the handshake, and the answer is
            // then skipped.
            if (SSL_accept(tls) == 1) {
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\ntrusted";
                SSL_write(tls, answer.data(), static_cast<int>(answer.size()));
                SSL_shutdown(tls);
            }
            SSL_free(tls);
            ::close(connection);
        }
    }

    SSL_CTX* context = nullptr;
    int listener = -1;
    int port = 0;
    std::thread thread;
};

using HttpsTest = EngineTest;

TEST_F(HttpsTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const UntrustedServer server;
    std::vector<HttpResponse> answers;
    Http::Get(
        server.Url(), [&](const HttpResponse& response) { answers.push_back(response); }, 5);
    // Twice the request's own time-out of 5 seconds, so a request that merely timed out would
    // still call back and then fail on the text of its error.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers.empty() && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].IsOk());
    EXPECT_EQ(answers[0].body, "");
    EXPECT_THAT(answers[0].error, testing::HasSubstr("certificate"));
}

} // namespace
} // namespace Velmora
