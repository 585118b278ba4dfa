/*
 * Runs HTTP requests without blocking, on one libcurl multi handle that advances only inside Poll.
 * Send checks a request, opens a part file for a download and puts a Transfer in the active or the
 * refused list; failures are left for Poll to report. Poll drives libcurl, whose callbacks fill
 * the Transfer, then Complete turns the outcome into a response and the operation is finished. An
 * abort takes the Transfer out of whichever list holds it. No lock guards the lists, so the caller
 * must keep Send, Poll, aborts and destruction from overlapping.
 */
#include "engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/text/Ascii.h"

namespace engine {

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Accepts visible ASCII without separators, as HTTP wants for a header name: "X-Id" passes, while
// "X Id", "X:Id" and an empty name do not.
bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return std::all_of(text.begin(), text.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 32 && byte < 127 && kSeparators.find(c) == std::string_view::npos;
    });
}

// Capital letters only, so "get" is refused. This lets the rest of the code compare with "GET" and
// "HEAD" exactly.
bool IsMethod(std::string_view method) {
    return !method.empty() && std::all_of(method.begin(), method.end(), IsAsciiUpper<char>);
}

// A CR or LF would start a new line inside the request, and a zero byte would cut the text short
// once it is passed on as a C string.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Why a request cannot be sent as given; empty when it can.
std::string RequestProblem(const HttpRequest& request) {
    if (!IsMethod(request.method)) return "Invalid request method";
    if (request.url.empty() || HasLineBreak(request.url)) return "Invalid URL";
    // Configure attaches a body only for other methods, so this one would otherwise be dropped
    // without a word.
    if ((request.method == "GET" || request.method == "HEAD") && !request.body.empty())
        return "A " + request.method + " request carries no body";
    for (const auto& header : request.headers) {
        if (!IsToken(header.name) || HasLineBreak(header.value)) return "Invalid request header";
    }
    return {};
}

}  // namespace

struct CurlHttpTransport::Impl {
    // libcurl and the abort handler hold the raw address of a Transfer, so it lives behind a
    // unique_ptr and stays in place when the lists grow or shrink.
    struct Transfer {
        std::shared_ptr<HttpOperation> operation;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        std::string statusLine;
        // libcurl may write here as long as the easy handle exists, so the buffer has to live as
        // long as the handle.
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // Non-null while the part file is open and unfinished. It also makes OnBody write to disk
        // instead of to response.body.
        std::FILE* file = nullptr;
        std::string partPath;
        size_t maxBufferedBytes = 0;
        // This flag and tooLarge are set just before OnBody stops the transfer, so that Complete
        // can tell the two causes from libcurl's general write error.
        bool fileFailed = false;
        bool tooLarge = false;
        // Set when the request was refused before it was handed to libcurl.
        std::string refusal;

        // The handle goes first because it still points to the header list and the error buffer. A
        // handle that was added to the multi handle must be removed from it before this runs.
        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headerList) curl_slist_free_all(headerList);
            DiscardFile();
        }

        void DiscardFile() {
            if (file) {
                std::fclose(file);
                file = nullptr;
                std::remove(partPath.c_str());
            }
        }
    };
    using TransferPtr = std::unique_ptr<Transfer>;

    CurlTransportOptions options;
    CURLM* multi = nullptr;
    std::vector<TransferPtr> active;
    // Transfers that never started and wait for the next Poll to report them; easy may be null
    // here.
    std::vector<TransferPtr> refused;

    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                          curl_off_t);

    bool Configure(Transfer& transfer);
    void Abort(Transfer* transfer);
    void Complete(Transfer& transfer, CURLcode code);
    static TransferPtr Take(std::vector<TransferPtr>& list, const Transfer* transfer);
};

// libcurl calls this once per header line, status lines and the closing blank line included. Each
// path returns the full length, since any other value would fail the transfer.
size_t CurlHttpTransport::Impl::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    const std::string_view line = TrimLine(std::string_view(data, length));
    if (line.starts_with("HTTP/")) {
        // A new answer begins (after a redirect or an interim answer): only the last one's headers count.
        transfer.statusLine = std::string(line);
        transfer.response.headers.clear();
        return length;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return length;
    transfer.response.headers.push_back(
        {std::string(TrimBlanks(line.substr(0, colon))), std::string(TrimBlanks(line.substr(colon + 1)))});
    return length;
}

// Takes each piece of the body as it arrives. Returning 0 for a non-empty piece makes libcurl end
// the transfer with a write error.
size_t CurlHttpTransport::Impl::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (transfer.file) {
        if (std::fwrite(data, 1, length, transfer.file) != length) {
            transfer.fileFailed = true;
            return 0;
        }
        return length;
    }
    // Checked before appending, so the buffer never grows past the limit: with a limit of 100 and
    // 90 bytes held, 10 more fit and 11 do not. Downloads to a file have no such limit.
    if (transfer.response.body.size() + length > transfer.maxBufferedBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.response.body.append(data, length);
    return length;
}

int CurlHttpTransport::Impl::OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded,
                                        curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // The total is 0 while the size is unknown, in which case no progress is reported. With 50 of
    // 200 bytes the operation gets 0.25.
    if (downloadTotal > 0) {
        // Full progress belongs to the finished operation.
        const double fraction = static_cast<double>(downloaded) / static_cast<double>(downloadTotal);
        transfer.operation->ReportProgress(static_cast<float>(std::min(fraction, 0.99)));
    }
    return 0;
}

// Sets every option of the easy handle but does not start it; Send adds it to the multi handle
// afterwards. False means that the header list could not be built.
bool CurlHttpTransport::Impl::Configure(Transfer& transfer) {
    const HttpRequest& request = transfer.operation->Request();
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Lets Poll find the Transfer again from the bare easy handle that libcurl reports.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may redirect to another web address, never to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    // Set in every case, because libcurl treats an empty string as "no proxy" and then ignores the
    // proxy environment variables too.
    curl_easy_setopt(easy, CURLOPT_PROXY, options.proxy.c_str());
    if (options.connectTimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::llround(options.connectTimeoutSeconds * 1000)));
    }
    if (request.timeoutSeconds > 0) {
        // libcurl reads 0 as no limit, so a tiny timeout is raised to 1 ms: 0.0002 s rounds to 0
        // and becomes 1.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(std::llround(request.timeoutSeconds * 1000))));
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // The progress callback is not called unless this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const bool hasBody = request.method != "GET" && request.method != "HEAD";
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // A known size makes libcurl send a Content-Length and never a chunked body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        // The body is not copied by libcurl: its bytes must stay in place until the transfer ends,
        // which is why the Transfer holds on to the operation that owns the request.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // PUT, DELETE and the like go out through the POST path with only the method word
        // replaced.
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    curl_slist* list = nullptr;
    for (const auto& header : request.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value ("Name:" would remove it).
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        list = curl_slist_append(list, line.c_str());
    }
    // No interim "100 Continue" round trip, and no form content type the caller did not ask for.
    list = curl_slist_append(list, "Expect:");
    if (hasBody && !HasHeader(request.headers, "Content-Type"))
        list = curl_slist_append(list, "Content-Type:");
    // libcurl uses the list without copying it, so the Transfer owns it and frees it after the
    // handle.
    transfer.headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    return list != nullptr;
}

// Moves ownership out of the list, or returns null when the transfer is not there. The pointer is
// only compared, never followed, so a stale one does no harm here.
CurlHttpTransport::Impl::TransferPtr CurlHttpTransport::Impl::Take(std::vector<TransferPtr>& list,
                                                                   const Transfer* transfer) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const TransferPtr& entry) { return entry.get() == transfer; });
    if (found == list.end()) return nullptr;
    TransferPtr taken = std::move(*found);
    list.erase(found);
    return taken;
}

// Reached through the operation's abort handler. The transfer is in the active list, in the
// refused list or already gone, and in the last case nothing happens.
void CurlHttpTransport::Impl::Abort(Transfer* raw) {
    TransferPtr transfer = Take(active, raw);
    if (transfer) {
        curl_multi_remove_handle(multi, transfer->easy);
    } else {
        transfer = Take(refused, raw);
        if (!transfer) return;
    }
    // Keeps the operation alive while the transfer is destroyed. The part file is thus deleted
    // before Finish runs.
    const std::shared_ptr<HttpOperation> operation = transfer->operation;
    transfer.reset();
    operation->Finish(AbortedResponse());
}

// Fills in the response from the finished handle and settles the download file. It does not finish
// the operation; Poll does that once all ended transfers have been collected.
void CurlHttpTransport::Impl::Complete(Transfer& transfer, CURLcode code) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t sent = 0, received = 0, elapsedMicroseconds = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(transfer.easy, CURLINFO_TOTAL_TIME_T, &elapsedMicroseconds);
    response.responseCode = status;
    response.bytesSent = static_cast<uint64_t>(std::max<curl_off_t>(sent, 0));
    response.bytesReceived = static_cast<uint64_t>(std::max<curl_off_t>(received, 0));
    response.elapsedSeconds = static_cast<double>(elapsedMicroseconds) / 1e6;

    // These two come before the libcurl code, which would only say that a write failed.
    if (transfer.fileFailed) {
        response.result = HttpResult::DataProcessingError;
        response.error = "Cannot write the download file";
    } else if (transfer.tooLarge) {
        response.result = HttpResult::DataProcessingError;
        response.error = "The answer is larger than " + std::to_string(transfer.maxBufferedBytes) + " bytes";
    } else if (code == CURLE_OK) {
        // Anything below 400 is a success, including the status 0 of a file URL, which has no HTTP
        // status. A 404 becomes a ProtocolError with a text such as "HTTP/1.1 404 Not Found".
        response.result = status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
        if (response.result == HttpResult::ProtocolError) {
            response.error =
                transfer.statusLine.empty() ? "HTTP error " + std::to_string(status) : transfer.statusLine;
        }
    } else {
        response.result = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR
                              ? HttpResult::DataProcessingError
                              : HttpResult::ConnectionError;
        response.error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
    }

    if (!transfer.file) return;
    const bool keep = response.result == HttpResult::Success;
    // Closing flushes the last buffered bytes, so a full disk may show up only here. An earlier
    // error is kept rather than replaced. Clearing the pointer stops the destructor from closing
    // the file a second time.
    if (std::fclose(std::exchange(transfer.file, nullptr)) != 0 && keep) {
        response.result = HttpResult::DataProcessingError;
        response.error = "Cannot write the download file";
    }
    const std::string& target = transfer.operation->Request().downloadPath;
    if (response.result == HttpResult::Success) {
        // The target name appears only once the whole body is on disk. An error page, say for a
        // 404, was written to the part file as well and is deleted below instead of being moved.
        if (std::rename(transfer.partPath.c_str(), target.c_str()) != 0) {
            response.result = HttpResult::DataProcessingError;
            response.error = "Cannot move the download into place";
            std::remove(transfer.partPath.c_str());
        }
    } else {
        std::remove(transfer.partPath.c_str());
    }
}

CurlHttpTransport::CurlHttpTransport(CurlTransportOptions options) : impl_(std::make_unique<Impl>()) {
    InitialiseCurlOnce();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

// Handles leave the multi handle before they are cleaned up, and the multi handle goes last, as
// libcurl requires. If it could not be created, Send refused every request and the active list is
// empty.
CurlHttpTransport::~CurlHttpTransport() {
    for (auto& transfer : impl_->active)
        curl_multi_remove_handle(impl_->multi, transfer->easy);
    auto closing = std::move(impl_->active);
    for (auto& transfer : impl_->refused)
        closing.push_back(std::move(transfer));
    for (auto& transfer : closing) {
        const auto operation = transfer->operation;
        transfer.reset();
        operation->FinishQuietly(AbortedResponse("Transport closed"));
    }
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

// Always returns an operation, even for a request that cannot be sent, so the caller has one way
// to learn of failures: the finish that comes from Poll.
std::shared_ptr<HttpOperation> CurlHttpTransport::Send(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->operation = operation;
    transfer->maxBufferedBytes = impl_->options.maxBufferedBytes;
    Impl::Transfer* raw = transfer.get();
    Impl* impl = impl_.get();
    operation->SetAbortHandler([impl, raw] { impl->Abort(raw); });

    // The argument has been moved from, so the checks read the request held by the operation.
    const HttpRequest& sent = operation->Request();
    transfer->refusal = RequestProblem(sent);
    if (transfer->refusal.empty() && !impl_->multi) transfer->refusal = "The HTTP client is not available";
    if (transfer->refusal.empty() && !sent.downloadPath.empty()) {
        transfer->partPath = sent.downloadPath + ".part";
        // Opened before libcurl is set up, so an unwritable path is refused without any network
        // traffic.
        transfer->file = std::fopen(transfer->partPath.c_str(), "wb");
        if (!transfer->file) transfer->refusal = "Cannot write the download file";
    }
    if (transfer->refusal.empty()) {
        transfer->easy = curl_easy_init();
        if (!transfer->easy || !impl_->Configure(*transfer) ||
            curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK) {
            transfer->refusal = "The HTTP client could not set up the request";
        }
    }
    if (!transfer->refusal.empty()) {
        // Deletes the empty part file at once instead of leaving it until the next Poll.
        transfer->DiscardFile();
        impl_->refused.push_back(std::move(transfer));
    } else {
        impl_->active.push_back(std::move(transfer));
    }
    return operation;
}

void CurlHttpTransport::Poll() {
    // Finishing calls back into game code, which may send or abort requests: the lists are left alone
    // while that happens.
    std::vector<Impl::TransferPtr> finished = std::move(impl_->refused);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // refusals are added.
    impl_->refused.clear();
    for (auto& transfer : finished) {
        transfer->operation->SetAbortHandler({});
        transfer->response.result = HttpResult::DataProcessingError;
        transfer->response.error = transfer->refusal;
    }

    if (!impl_->active.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        // Messages are copied out first, because removing a handle from the multi handle
        // invalidates the message that points to it.
        std::vector<std::pair<CURL*, CURLcode>> ended;
        int waiting = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &waiting)) {
            if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
        }
        for (const auto& [easy, code] : ended) {
            Impl::Transfer* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            Impl::TransferPtr transfer = Impl::Take(impl_->active, raw);
            if (!transfer) continue;
            curl_multi_remove_handle(impl_->multi, easy);
            // The transfer is now in neither list, so Impl::Abort could no longer find it. An
            // abort made before this operation's turn shows up as IsDone below.
            transfer->operation->SetAbortHandler({});
            impl_->Complete(*transfer, code);
            finished.push_back(std::move(transfer));
        }
    }

    for (auto& transfer : finished) {
        const std::shared_ptr<HttpOperation> operation = transfer->operation;
        HttpResponse response = std::move(transfer->response);
        // Frees the handle and its buffers before game code runs; the operation and the response
        // were taken out just above.
        transfer.reset();
        if (operation->IsDone()) {
            // Aborted by an earlier completion of this same poll: its download must not stay behind.
            if (response.result == HttpResult::Success && !operation->Request().downloadPath.empty())
                std::remove(operation->Request().downloadPath.c_str());
            continue;
        }
        operation->Finish(std::move(response));
    }
}

// Counts refused requests too, since their operations are still unfinished until Poll. Transfers
// that Poll has already collected are no longer counted while it finishes them.
size_t CurlHttpTransport::InFlight() const {
    return impl_->active.size() + impl_->refused.size();
}

}  // namespace engine
