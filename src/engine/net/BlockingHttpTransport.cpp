/*
 * Sends one HTTP POST through libcurl and blocks the calling thread until the answer or the
 * failure is known. Each Post creates, uses and frees its own easy handle and header list and only
 * reads options_, so concurrent calls share no changing state. AppendBody gathers the body in the
 * answer while curl_easy_perform runs.
 */
#include "engine/net/BlockingHttpTransport.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Returning any other count would make libcurl fail the transfer.
    return size * count;
}

class CurlBlockingTransport final : public BlockingHttpTransport {
public:
    explicit CurlBlockingTransport(CurlBlockingOptions options) : options_(std::move(options)) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    BlockingHttpAnswer Post(const BlockingHttpRequest& request) override {
        BlockingHttpAnswer answer;
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            answer.error = "cannot make a request";
            return answer;
        }
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // libcurl would otherwise ask the server to confirm a large body before sending it.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps libcurl from using signals for timeouts; signals are process-wide and do not suit
        // worker threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer instead of copying the body, so the request must stay
        // unchanged until the call below returns. The explicit size lets the body contain zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer.body);
        const CURLcode code = curl_easy_perform(easy);
        if (code == CURLE_OK) {
            // Any final HTTP status counts as arrived, 404 and 500 included. Redirects are not
            // followed, so a 302 is returned as it is.
            answer.arrived = true;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
        } else {
            // A timeout leaves this false, even one that strikes while connecting, because libcurl
            // reports it under its own code.
            answer.unreachable = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT;
            answer.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
            // Part of a body may have come in before the failure.
            answer.body.clear();
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        return answer;
    }

private:
    CurlBlockingOptions options_;
};

}  // namespace

std::shared_ptr<BlockingHttpTransport> MakeCurlBlockingTransport(CurlBlockingOptions options) {
    return std::make_shared<CurlBlockingTransport>(std::move(options));
}

}  // namespace engine
