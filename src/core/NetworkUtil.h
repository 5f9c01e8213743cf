#pragma once

#include <cstddef>
#include <vector>

#include "core/JString.h"

struct curl_slist;  // libcurl's header list

// One request and its answer.
struct CURL_DATA_ {
    JString address;            // the request address
    JString response;           // the bytes received (binary; use response.str() for the exact bytes)
    int size = 0;               // number of bytes received
    unsigned char state = 255;  // the owner's state of the request (255: not made yet)
};

// A decoded picture: 8-bit RGBA rows, top row first.
struct NET_IMAGE_ {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Blocking HTTP(S) requests over libcurl's easy interface, on the calling (frame) thread.
//
// The addresses come from other players, so every transfer is held to a safe form: only http and
// https, also after redirects (at most 5), a capped body (MAX_RESPONSE_BYTES), connect and total
// time-outs, certificate and host-name checks on, and any answer outside 200-299 a failure.
// Pictures are measured before they are decoded and refused above MAX_IMAGE_PIXELS, and the
// decoder's blocks are capped at what such a picture needs, so data that inflates past its
// declared picture is refused too.
class NetworkUtil {
  public:
    static constexpr int MAX_RESPONSE_BYTES = 2 * 1024 * 1024;
    static constexpr int MAX_REDIRECTS = 5;
    static constexpr long long MAX_IMAGE_PIXELS = 1024LL * 1024LL;
    // Requests block the frame thread, so a slow server may hold the game only briefly.
    static constexpr long DEFAULT_CONNECT_TIMEOUT_MS = 2000;
    static constexpr long DEFAULT_TOTAL_TIMEOUT_MS = 5000;

    // Performs one request for record->address: a POST of `post` (of `length` bytes when
    // length > 0, else up to its terminator) when given, else a GET. `headers` is borrowed, and
    // freed afterwards when `freeHeaders` (also on failure). The response and size are cleared
    // first and filled as bytes arrive. Returns `record` on success, null on any failure; bytes
    // received before a failure stay in the record.
    static CURL_DATA_* connectServer(CURL_DATA_* record, const char* post = nullptr, int length = 0,
                                     curl_slist* headers = nullptr, bool freeHeaders = false);
    // The same, https only (also on redirects).
    static CURL_DATA_* connectServerSSL(CURL_DATA_* record, const char* post = nullptr, int length = 0,
                                        curl_slist* headers = nullptr, bool freeHeaders = false);
    // The write callback: appends size x count bytes to the record (a CURL_DATA_*) and returns
    // that number, or 0 (which ends the transfer) when the body would pass MAX_RESPONSE_BYTES.
    static size_t getUrlData(void* data, size_t size, size_t count, void* record);

    // Time-outs in milliseconds; values <= 0 restore the defaults.
    static void setTimeouts(long connectMs, long totalMs);

    // Reads a picture's size from its header without decoding it; false when the bytes are not
    // a picture stb_image knows (PNG, JPEG, BMP, GIF), are fewer than 10, or exceed the limit.
    static bool getImageSize(const char* bytes, int length, int& width, int& height);
    // Decodes a picture to RGBA after the same checks; false (and `out` empty) on any failure.
    static bool decodeImage(const char* bytes, int length, NET_IMAGE_& out);
};
