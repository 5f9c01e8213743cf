/*
 * Sends a blocking request through a fresh libcurl handle, collects the answer in the caller's
 * record, and measures or decodes pictures held in memory with stb_image. Both connect calls share
 * one routine and differ only in the protocols they allow; libcurl hands arriving bytes to
 * getUrlData, which keeps the record's response and size in step. Decoding goes through
 * getImageSize first, so its limits hold there too. The two time-outs are shared by all requests
 * and read while a request is set up.
 */
#include "core/NetworkUtil.h"

#include <curl/curl.h>

#include <cstdlib>
#include <mutex>

namespace {
// No block of the decoder grows past what a picture of MAX_IMAGE_PIXELS needs (16-bit rows with
// their filter bytes): compressed data that inflates past its declared size is refused instead
// of growing the inflate buffer towards 4 GB.
constexpr size_t kMaxImageBlock = static_cast<size_t>(NetworkUtil::MAX_IMAGE_PIXELS) * 9 + 4096;
void* boundedMalloc(size_t n) {
    return n > kMaxImageBlock ? nullptr : std::malloc(n);
}
void* boundedRealloc(void* p, size_t n) {
    // A refusal leaves the old block valid and still owned by stb_image, just as a failed
    // std::realloc does, so it is not freed here.
    return n > kMaxImageBlock ? nullptr : std::realloc(p, n);
}
}  // namespace

// These must come before the stb_image include, and all three belong together, since a block has
// to go back to the allocator it came from.
#define STBI_MALLOC(n) boundedMalloc(n)
#define STBI_REALLOC(p, n) boundedRealloc(p, n)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#include <stb_image.h>

#include "core/GameUtil.h"

namespace {

long sConnectTimeoutMs = NetworkUtil::DEFAULT_CONNECT_TIMEOUT_MS;
long sTotalTimeoutMs = NetworkUtil::DEFAULT_TOTAL_TIMEOUT_MS;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL_DATA_* perform(CURL_DATA_* record, const char* post, int length, curl_slist* headers, bool freeHeaders,
                    const char* protocols) {
    // Each way out goes through here, so a header list handed over with freeHeaders is released
    // exactly once, even when no request was sent.
    auto done = [&](CURL_DATA_* result) {
        if (freeHeaders && headers) curl_slist_free_all(headers);
        return result;
    };
    if (!record) return done(nullptr);
    record->response.setString("");
    // getUrlData appends and counts on from this size, so both fields must restart together when a
    // record is reused.
    record->size = 0;
    if (record->address.length() < 2) return done(nullptr);

    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return done(nullptr);

    // The chain stops at the first option libcurl rejects, and the request is then not sent at all
    // rather than sent without one of its limits.
    bool ok = curl_easy_setopt(curl, CURLOPT_URL, record->address.getChars()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols) == CURLE_OK;
    // Without this an https-only request could be redirected to plain http.
    ok = ok && curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok &&
         curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(NetworkUtil::MAX_REDIRECTS)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &NetworkUtil::getUrlData) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, record) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, sConnectTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, sTotalTimeoutMs) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
    // Ends a transfer whose announced length is too large; a body without a length is caught by
    // getUrlData as it grows.
    ok = ok && curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(NetworkUtil::MAX_RESPONSE_BYTES)) == CURLE_OK;
    if (ok && headers) ok = curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
    if (ok && post) {
        const long size = length > 0 ? static_cast<long>(length) : -1L;  // -1: up to the terminator
        // libcurl does not copy the post data, so it must stay valid until the transfer ends.
        ok = curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, size) == CURLE_OK &&
             curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post) == CURLE_OK;
    }

    long status = 0;
    if (ok) {
        const CURLcode rc = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        ok = rc == CURLE_OK;
        if (!ok && GameUtil::mIsLOG) GameUtil::logE(curl_easy_strerror(rc));
    }
    curl_easy_cleanup(curl);
    // An error page is not an answer, and neither is a redirect that was not followed.
    if (ok && (status < 200 || status > 299)) ok = false;
    return done(ok ? record : nullptr);
}

}  // namespace

CURL_DATA_* NetworkUtil::connectServer(CURL_DATA_* record, const char* post, int length, curl_slist* headers,
                                       bool freeHeaders) {
    return perform(record, post, length, headers, freeHeaders, "http,https");
}

CURL_DATA_* NetworkUtil::connectServerSSL(CURL_DATA_* record, const char* post, int length,
                                          curl_slist* headers, bool freeHeaders) {
    return perform(record, post, length, headers, freeHeaders, "https");
}

size_t NetworkUtil::getUrlData(void* data, size_t size, size_t count, void* record) {
    auto* r = static_cast<CURL_DATA_*>(record);
    if (!r || !data || size == 0) return 0;
    // Dividing first keeps size * count from overflowing.
    if (count > static_cast<size_t>(MAX_RESPONSE_BYTES) / size) return 0;
    const size_t n = size * count;
    // With 2,097,000 bytes held, a block of 200 would make 2,097,200, above the limit of
    // 2,097,152, so nothing of it is stored.
    if (static_cast<size_t>(r->size) + n > static_cast<size_t>(MAX_RESPONSE_BYTES)) return 0;
    r->response.str().append(static_cast<const char*>(data), n);
    r->size += static_cast<int>(n);
    return n;
}

void NetworkUtil::setTimeouts(long connectMs, long totalMs) {
    sConnectTimeoutMs = connectMs > 0 ? connectMs : DEFAULT_CONNECT_TIMEOUT_MS;
    sTotalTimeoutMs = totalMs > 0 ? totalMs : DEFAULT_TOTAL_TIMEOUT_MS;
}

bool NetworkUtil::getImageSize(const char* bytes, int length, int& width, int& height) {
    width = height = 0;
    if (!bytes || length < 10) return false;
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes), length, &w, &h, &comp)) return false;
    // The product is taken in 64 bits, since 70000 x 70000 does not fit an int. 1024 x 1024 just
    // passes; 1025 x 1024 is refused.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > MAX_IMAGE_PIXELS) return false;
    width = w;
    height = h;
    return true;
}

bool NetworkUtil::decodeImage(const char* bytes, int length, NET_IMAGE_& out) {
    out = NET_IMAGE_{};
    int w = 0, h = 0;
    if (!getImageSize(bytes, length, w, h)) return false;
    int dw = 0, dh = 0, comp = 0;
    // The final 4 asks for RGBA whatever the file holds, so comp goes unused and the copy below
    // takes width x height x 4 bytes: 8192 for 64 x 32.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes), length, &dw, &dh, &comp, 4);
    if (!pixels) return false;
    // The header was measured above; a decoder that disagrees with it is not trusted.
    if (dw != w || dh != h) {
        stbi_image_free(pixels);
        return false;
    }
    out.width = dw;
    out.height = dh;
    out.rgba.assign(pixels, pixels + static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4);
    stbi_image_free(pixels);
    return true;
}
