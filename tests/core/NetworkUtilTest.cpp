/*
 * Runs NetworkUtil's fetch and picture decoding calls against a small HTTP server inside the test
 * process, so no outside network is needed. A test puts an address into its record, connectServer
 * fills the record's response and size, and the test compares them with bytes from the same PNG
 * helpers the server uses. The server answers by path, which lets a test choose a good picture, a
 * redirect, an error, an oversized body or a stall. Its worker thread lives from the server's
 * constructor to its destructor, and timeouts are set once for the suite.
 */
#include "core/NetworkUtil.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "core/TempDir.h"

namespace {

// A 3 x 2 PNG with known pixels.
std::string smallPng() {
    // Row by row from the top: pixel 1 is the green one and pixel 4, the middle of the second row,
    // has alpha 128. The decoding test looks these up at 4 * 1 + 1 and 4 * 4 + 3, so a change here
    // must be matched there.
    const unsigned char rgba[3 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                           9,   9, 9, 255, 8, 8,   8, 128, 7, 7, 7,   0};
    std::string out;
    // The callback appends, so the result is whole however many pieces the writer delivers. The
    // last argument is the row stride, 3 pixels of 4 bytes = 12.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, 3, 2, 4, rgba, 3 * 4);
    return out;
}

// A PNG whose header claims 20000 x 20000 pixels.
std::string hugePngHeader() {
    std::string png = smallPng();
    const unsigned char size[8] = {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20};
    // Offset 16 skips the 8-byte signature, the 4-byte chunk length and the 4-byte chunk type. The
    // numbers are big-endian: 0x4E20 = 20000.
    png.replace(16, 8, reinterpret_cast<const char*>(size), 8);  // IHDR width and height
    return png;
}

// A one-request-at-a-time HTTP server on 127.0.0.1 with an ephemeral port, for the routes below.
class LoopbackServer {
  public:
    // Port 0 lets the system choose a free port, which getsockname then reads back. If any step
    // fails, mPort stays 0 and no thread is started, which a test can detect through port().
    LoopbackServer() {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (mListen < 0 || ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(mListen, 8) != 0 ||
            ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        mPort = ntohs(addr.sin_port);
        // The socket is already listening, so a client that connects before serve() first polls
        // waits in the backlog. Starting the thread in the body also means mLast, declared after
        // mThread, already exists.
        mThread = std::thread([this] { serve(); });
    }
    // The order matters: the flag ends the worker's waits, the join makes sure it no longer uses
    // the socket, and then the socket is closed.
    ~LoopbackServer() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        if (mListen >= 0) ::close(mListen);
    }

    int port() const { return mPort; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(mPort) + path;
    }
    std::string lastRequest() const { return mLast; }

  private:
    // Polls in slices of 20 ms so that a set mStop is noticed soon; false means the server is
    // stopping. A closed connection also counts as readable, and the following recv reports it.
    bool waitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!mStop) {
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    static void sendAll(int fd, const std::string& s) {
        size_t at = 0;
        while (at < s.size()) {
            // send may accept fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a
            // client that hung up into an error return; without it SIGPIPE would end the test
            // process.
            const ssize_t n = ::send(fd, s.data() + at, s.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }

    // `extra` must consist of whole header lines, each ending in CRLF, because the blank line that
    // ends the headers follows it directly.
    static std::string reply(const std::string& status, const std::string& body,
                             const std::string& extra = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

    void serve() {
        while (waitReadable(mListen)) {
            const int fd = ::accept(mListen, nullptr, nullptr);
            if (fd < 0) continue;
            handle(fd);
            ::close(fd);
        }
    }

    void handle(int fd) {
        std::string request;
        char buf[4096];
        size_t headerEnd;
        // Searches the whole text again after each read, so a blank line split across two reads is
        // still found.
        while ((headerEnd = request.find("\r\n\r\n")) == std::string::npos) {
            if (!waitReadable(fd)) return;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<size_t>(n));
        }
        const size_t lengthAt = request.find("Content-Length: ");
        // A match behind headerEnd would be body text, not a header. The 16 below is the length of
        // "Content-Length: ".
        if (lengthAt != std::string::npos && lengthAt < headerEnd) {
            // With the header end at 100 and a 7-byte body, want is 100 + 4 + 7 = 111 bytes.
            const size_t want = headerEnd + 4 + std::strtoul(request.c_str() + lengthAt + 16, nullptr, 10);
            while (request.size() < want && waitReadable(fd)) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
        }
        // Stored before any answer is sent, so lastRequest() called after a fetch returns shows
        // that fetch.
        mLast = request;
        // For "POST /echo HTTP/1.1" pathAt is 5 and the next space is at 10, which gives the 5
        // characters "/echo".
        const size_t pathAt = request.find(' ') + 1;
        const std::string path = request.substr(pathAt, request.find(' ', pathAt) - pathAt);
        const std::string png = smallPng();
        if (path == "/photo.png") {
            sendAll(fd, reply("200 OK", png, "Content-Type: image/png\r\n"));
        } else if (path == "/missing") {
            sendAll(fd, reply("404 Not Found", png));  // a real picture, but an error answer
        } else if (path == "/to-photo") {
            sendAll(fd, reply("302 Found", "", "Location: /photo.png\r\n"));
        } else if (path == "/to-file") {
            sendAll(fd, reply("302 Found", "", "Location: file:///etc/passwd\r\n"));
        } else if (path == "/empty") {
            sendAll(fd, reply("200 OK", ""));
        } else if (path == "/huge-png") {
            sendAll(fd, reply("200 OK", hugePngHeader()));
        } else if (path == "/echo") {
            const bool tagged = request.find("X-Golf: 1\r\n") != std::string::npos;
            sendAll(fd, reply("200 OK", (tagged ? "tagged:" : "plain:") + request.substr(headerEnd + 4)));
        } else if (path == "/big") {
            // No length given: only the running count can stop it.
            sendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const std::string chunk(64 * 1024, 'x');
            // Up to 48 x 64 KiB = 3 MiB. The /big case needs this to be more than
            // MAX_RESPONSE_BYTES.
            for (int i = 0; i < 48 && !mStop; ++i) sendAll(fd, chunk);
        } else if (path == "/stall") {
            sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nhello");
            // Holds the connection open until the client hangs up. Returning at once would close
            // it, and the client would see a cut-off body instead of a timeout.
            while (waitReadable(fd) && ::recv(fd, buf, sizeof buf, 0) > 0) {
            }
        } else {
            sendAll(fd, reply("500 Internal Server Error", ""));
        }
    }

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
    std::string mLast;
};

class NetworkUtilTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Loopback only: no proxy from the environment may take these requests elsewhere.
        setenv("no_proxy", "*", 1);
        setenv("NO_PROXY", "*", 1);
        NetworkUtil::setTimeouts(2000, 3000);
    }
    static void TearDownTestSuite() { NetworkUtil::setTimeouts(0, 0); }

    CURL_DATA_* get(const std::string& url) {
        mRecord.address.setString(url.c_str());
        return NetworkUtil::connectServer(&mRecord);
    }

    LoopbackServer mServer;
    CURL_DATA_ mRecord;
};

}  // namespace

TEST_F(NetworkUtilTest, APictureIsFetchedAndDecoded) {
    ASSERT_NE(mServer.port(), 0);
    // Both paths end at the same picture, the second through a 302. The record is reused, so the
    // comparison also fails if a fetch appends to the earlier response.
    for (const char* path : {"/photo.png", "/to-photo"}) {
        ASSERT_EQ(get(mServer.url(path)), &mRecord) << path;
        EXPECT_EQ(mRecord.response.str(), smallPng());
        EXPECT_EQ(mRecord.size, static_cast<int>(smallPng().size()));
    }
    NET_IMAGE_ image;
    ASSERT_TRUE(NetworkUtil::decodeImage(mRecord.response.str().data(), mRecord.size, image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    ASSERT_EQ(image.rgba.size(), 24u);
    EXPECT_EQ(image.rgba[4 * 1 + 1], 255);  // green pixel
    EXPECT_EQ(image.rgba[4 * 4 + 3], 128);  // alpha kept

    ASSERT_EQ(get(mServer.url("/empty")), &mRecord);  // an empty body is an answer
    EXPECT_EQ(mRecord.size, 0);
}

TEST_F(NetworkUtilTest, ErrorAnswersAndUnsafeAddressesFail) {
    TempDir dir;
    { std::ofstream(dir.file("secret.txt")) << "local secret"; }
    // The secret file really exists, so the file address cannot fail merely because nothing is
    // there.
    const std::string cases[] = {
        mServer.url("/missing"),
        mServer.url("/to-file"),
        mServer.url("/big"),
        "file://" + dir.file("secret.txt"),
        "ftp://127.0.0.1:" + std::to_string(mServer.port()) + "/",
        "x",
    };
    for (const std::string& url : cases) {
        EXPECT_EQ(get(url), nullptr) << url;
        EXPECT_EQ(mRecord.response.str().find("local secret"), std::string::npos) << url;
        EXPECT_LE(mRecord.size, NetworkUtil::MAX_RESPONSE_BYTES) << url;
    }
    EXPECT_EQ(NetworkUtil::connectServer(nullptr), nullptr);
    mRecord.address.setString(mServer.url("/photo.png").c_str());
    EXPECT_EQ(NetworkUtil::connectServerSSL(&mRecord), nullptr);  // never downgrades to http
}

TEST_F(NetworkUtilTest, AServerThatStopsAnsweringTimesOutKeepingTheBytes) {
    NetworkUtil::setTimeouts(2000, 1000);
    EXPECT_EQ(get(mServer.url("/stall")), nullptr);
    // Put back before the checks, since the suite sets its timeouts once for all tests.
    NetworkUtil::setTimeouts(2000, 3000);
    EXPECT_EQ(mRecord.response.str(), "hello");
    EXPECT_EQ(mRecord.size, 5);
}

TEST_F(NetworkUtilTest, PostSendsTheBodyAndTheHeaders) {
    mRecord.address.setString(mServer.url("/echo").c_str());
    curl_slist* headers = curl_slist_append(nullptr, "X-Golf: 1");
    // The text has 9 characters but the length is 7, so the trailing "xx" must not arrive. The
    // next call gives no length and no headers: the whole text is sent, and "plain:" shows that
    // X-Golf did not carry over.
    ASSERT_EQ(NetworkUtil::connectServer(&mRecord, "a=1&b=2xx", 7, headers, true), &mRecord);
    EXPECT_EQ(mRecord.response.str(), "tagged:a=1&b=2");
    EXPECT_NE(mServer.lastRequest().find("POST /echo"), std::string::npos);
    ASSERT_EQ(NetworkUtil::connectServer(&mRecord, "whole"), &mRecord);
    EXPECT_EQ(mRecord.response.str(), "plain:whole");
}

TEST_F(NetworkUtilTest, PicturesAreMeasuredBeforeTheyAreDecoded) {
    const std::string huge = hugePngHeader();
    int w = -1, h = -1;
    EXPECT_FALSE(NetworkUtil::getImageSize(huge.data(), static_cast<int>(huge.size()), w, h));
    NET_IMAGE_ image;
    EXPECT_FALSE(NetworkUtil::decodeImage(huge.data(), static_cast<int>(huge.size()), image));
    EXPECT_TRUE(image.rgba.empty());
    ASSERT_EQ(get(mServer.url("/huge-png")), &mRecord);  // the download itself is small
    EXPECT_FALSE(NetworkUtil::decodeImage(mRecord.response.str().data(), mRecord.size, image));
    const std::string png = smallPng();
    // The bytes are the start of a valid picture, so the short length is what must cause the
    // refusal.
    EXPECT_FALSE(NetworkUtil::decodeImage(png.data(), 9, image));  // under 10 bytes
    EXPECT_FALSE(NetworkUtil::decodeImage("not a picture at all", 20, image));
    EXPECT_TRUE(NetworkUtil::getImageSize(png.data(), static_cast<int>(png.size()), w, h));
    // Checks both sides at once: 3 * 10 + 2 = 32, while swapped sides would give 23.
    EXPECT_EQ(w * 10 + h, 32);
}
