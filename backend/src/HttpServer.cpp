#include "HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "RequestFraming.h"

namespace courtrover::backend {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeadersEnd = "\r\n\r\n";
constexpr size_t kReceiveChunk = 16 * 1024;
// Chunks read from one connection before the others get their turn, however fast it sends.
constexpr int kReceivesPerTurn = 4;
constexpr int kEventsPerWait = 64;
// After a refusal the server reads and drops what the client still sends for up to this long before it
// closes: closing with bytes unread resets the connection, and a reset can destroy the refusal before the
// client has read it.
constexpr auto kLingerAfterRefusal = std::chrono::seconds(1);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// When the worker began answering the request it is on, for the time the log reports.
thread_local Clock::time_point requestStarted;

// The accept loop's tasks run on the accept thread itself, at once: all they do is hand the new
// connection over, so that no pool of cpp-httplib's own sits between the accept loop and ours.
class ImmediateQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

int Milliseconds(Clock::duration duration) {
    const auto count = std::chrono::ceil<std::chrono::milliseconds>(duration).count();
    return static_cast<int>(std::clamp<decltype(count)>(count, 0, 1 << 30));
}

void AddressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0 || address.ss_family != AF_INET) return;
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    std::array<char, INET_ADDRSTRLEN> text{};
    if (::inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size())) ip = text.data();
    port = ntohs(inet.sin_port);
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Refused";
    }
}

// An answer the server gives on its own, as it goes out: whole, and announcing that the connection closes.
std::string Serialized(const httplib::Response& answer) {
    std::string bytes = "HTTP/1.1 " + std::to_string(answer.status) + " ";
    bytes += ReasonPhrase(answer.status);
    bytes += "\r\n";
    for (const auto& [name, value] : answer.headers) {
        if (name == "Content-Length" || name == "Connection") continue;
        bytes += name + ": " + value + "\r\n";
    }
    bytes += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    return bytes + answer.body;
}

// What the socket takes at once. A client that does not read its own refusal loses it with the connection.
void SendNow(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

bool ExpectsContinue(const RequestHead& head) {
    std::string expectation = head.request.get_header_value("Expect");
    std::transform(expectation.begin(), expectation.end(), expectation.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.framing != BodyFraming::None && expectation == "100-continue";
}

}  // namespace

// One client's connection: its socket, the request it is receiving, and what it sent after that request.
struct HttpServer::Connection {
    enum class Stage { Head, Body, Lingering };

    int socket = -1;
    Stage stage = Stage::Head;
    // Received and not yet read as part of a request: the head being received, or what came after a request.
    std::string received;
    // How much of `received` is known to hold no end of the head.
    size_t headScanned = 0;
    std::string head;
    // The request's method and path, once its head is read: what the log shows of a refused one.
    std::string method;
    std::string path;
    BodyReader body;
    bool expectsContinue = false;
    // Whether it holds one of the places for bodies that are arriving.
    bool arriving = false;
    // The complete request, as a worker reads it.
    std::vector<std::string> request;
    size_t served = 0;
    // Since when it waits idle, since the first byte of the request it is receiving, or since its refusal.
    Clock::time_point since = Clock::now();

    explicit Connection(int s) : socket(s) {}
    ~Connection() { ::close(socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Lets go of every buffer, with their memory.
    void Forget() {
        std::string().swap(received);
        std::string().swap(head);
        std::string().swap(method);
        std::string().swap(path);
        // Moved out, so that its buffer goes with it: assigning an empty one would keep the buffer.
        std::exchange(body, {});
        std::vector<std::string>().swap(request);
        headScanned = 0;
    }
};

namespace {

// A complete request as cpp-httplib reads it while a worker answers it, and the connection as it writes the
// answer, waiting no longer than the write timeout for each write and not at all once the server stops.
class RequestStream final : public httplib::Stream {
public:
    using httplib::Stream::write;

    RequestStream(const std::vector<std::string>& request, int socket, Clock::duration writeTimeout,
                  int stopped)
        : request_(request), socket_(socket), writeTimeout_(writeTimeout), stopped_(stopped) {}

    bool is_readable() const override { return Unread() > 0; }
    bool is_writable() const override { return Wait(Clock::now() + writeTimeout_); }

    ssize_t read(char* destination, size_t size) override {
        while (part_ < request_.size() && offset_ == request_[part_].size()) {
            ++part_;
            offset_ = 0;
        }
        if (part_ == request_.size()) return 0;
        const size_t count = std::min(size, request_[part_].size() - offset_);
        std::memcpy(destination, request_[part_].data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, size_t size) override {
        const Clock::time_point deadline = Clock::now() + writeTimeout_;
        size_t sent = 0;
        while (sent < size) {
            const ssize_t count = ::send(socket_, source + sent, size - sent, MSG_NOSIGNAL);
            if (count > 0) {
                sent += static_cast<size_t>(count);
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(deadline)) {
                continue;
            } else {
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(socket_, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(socket_, false, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    size_t Unread() const {
        size_t unread = 0;
        for (size_t part = part_; part < request_.size(); ++part)
            unread += request_[part].size() - (part == part_ ? offset_ : 0);
        return unread;
    }

    // Whether the socket can take more before the deadline; false at once when it cannot and the server
    // stops.
    bool Wait(Clock::time_point deadline) const {
        for (;;) {
            std::array<pollfd, 2> waiting{{{socket_, POLLOUT, 0}, {stopped_, POLLIN, 0}}};
            const int result = ::poll(waiting.data(), waiting.size(), Milliseconds(deadline - Clock::now()));
            if (result < 0 && errno == EINTR) continue;
            return result > 0 && waiting[0].revents != 0;
        }
    }

    const std::vector<std::string>& request_;
    size_t part_ = 0;
    size_t offset_ = 0;
    int socket_;
    Clock::duration writeTimeout_;
    int stopped_;
};

}  // namespace

// The connections between requests, watched by one thread (epoll) that also receives their next requests,
// headers and bodies, and the workers that answer the requests once they are complete.
class HttpServer::Connections {
public:
    explicit Connections(HttpServer& server) : server_(server), limits_(server.limits_) {
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        stopped_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = wake_;
        ready_ = epoll_ >= 0 && wake_ >= 0 && stopped_ >= 0 &&
                 ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event) == 0;
        if (!ready_) return;
        watcher_ = std::thread([this] { Watch(); });
        for (int i = 0; i < std::max(1, limits_.workerThreads); ++i)
            workers_.emplace_back([this] { Work(); });
    }
    ~Connections() {
        Stop();
        for (const int descriptor : {epoll_, wake_, stopped_}) {
            if (descriptor >= 0) ::close(descriptor);
        }
    }

    bool Ready() const { return ready_; }
    bool Stopping() const { return stopping_.load(); }
    int StoppedDescriptor() const { return stopped_; }

    // From any thread: the connection waits for its next request (or is closed when the server stops).
    void HandOver(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(inboxMutex_);
            if (inboxClosed_) return;
            inbox_.push_back(std::move(connection));
        }
        Signal(wake_);
    }

    void Stop() {
        if (stopping_.exchange(true)) return;
        Signal(stopped_);
        Signal(wake_);
        if (watcher_.joinable()) watcher_.join();
        {
            std::lock_guard lock(queueMutex_);
            queue_.clear();
        }
        queueChanged_.notify_all();
        for (auto& worker : workers_)
            worker.join();
        workers_.clear();
    }

private:
    using Stage = Connection::Stage;
    using Waiting = std::unordered_map<int, std::unique_ptr<Connection>>;

    static void Signal(int eventDescriptor) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(eventDescriptor, &one, sizeof one);
    }

    void Watch() {
        std::array<epoll_event, kEventsPerWait> events{};
        Clock::time_point next = Clock::time_point::max();
        while (!Stopping()) {
            const int timeout = next == Clock::time_point::max() ? -1 : Milliseconds(next - Clock::now());
            const int count = ::epoll_wait(epoll_, events.data(), kEventsPerWait, timeout);
            for (int i = 0; i < count; ++i) {
                if (events[static_cast<size_t>(i)].data.fd == wake_) {
                    uint64_t ignored = 0;
                    [[maybe_unused]] const ssize_t read = ::read(wake_, &ignored, sizeof ignored);
                } else {
                    Receive(events[static_cast<size_t>(i)].data.fd);
                }
            }
            TakeInbox();
            next = CloseExpired();
        }
        std::lock_guard lock(inboxMutex_);
        inboxClosed_ = true;
        inbox_.clear();
        arriving_.clear();
        waiting_.clear();
    }

    void TakeInbox() {
        std::vector<std::unique_ptr<Connection>> arrived;
        {
            std::lock_guard lock(inboxMutex_);
            arrived.swap(inbox_);
        }
        for (auto& connection : arrived) {
            if (waiting_.size() >= limits_.maxConnections) CloseLongestWaiting();
            connection->since = Clock::now();
            epoll_event event{};
            event.events = EPOLLIN | EPOLLRDHUP;
            event.data.fd = connection->socket;
            if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, connection->socket, &event) != 0) continue;
            const bool pipelined = !connection->received.empty();
            const auto [added, inserted] = waiting_.emplace(connection->socket, std::move(connection));
            // A request sent before the answer to the last one may be here whole already.
            if (pipelined) Advance(added);
        }
    }

    // What the socket has for its connection's request, a few chunks at a time; the connection closes when
    // the client did.
    void Receive(int socket) {
        const auto found = waiting_.find(socket);
        if (found == waiting_.end()) return;
        Connection& connection = *found->second;
        std::array<char, kReceiveChunk> chunk;
        for (int turn = 0; turn < kReceivesPerTurn;) {
            const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
            if (count > 0) {
                ++turn;
                if (connection.stage == Stage::Lingering) continue;
                if (connection.stage == Stage::Head && connection.received.empty())
                    connection.since = Clock::now();
                connection.received.append(chunk.data(), static_cast<size_t>(count));
                if (!Advance(found)) return;
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Close(found);
        }
    }

    // Moves the connection's request on by what it has received: its head read and checked, then its body;
    // once the request is whole, a worker takes it. Whether the connection still reads here.
    bool Advance(Waiting::iterator found) {
        Connection& connection = *found->second;
        std::optional<httplib::Response> refusal;
        if (connection.stage == Stage::Head) refusal = TakeHead(connection);
        if (!refusal && connection.stage == Stage::Body) refusal = TakeBody(connection);
        if (refusal) {
            Refuse(found, *refusal);
            return true;
        }
        if (connection.stage != Stage::Body) return true;
        if (connection.body.Complete()) {
            Answer(found);
            return false;
        }
        // What it has received so far is at most a chunk; reading more of its body takes a place.
        if (!connection.arriving) TakeArrivingPlace(connection);
        return true;
    }

    std::optional<httplib::Response> TakeHead(Connection& connection) {
        const std::string_view received = connection.received;
        const size_t end = received.find(kHeadersEnd, connection.headScanned);
        if (end == std::string_view::npos) {
            if (received.size() > limits_.maxHeaderBytes)
                return Refused(431, "The request's header fields are too large");
            connection.headScanned = received.size() - std::min(received.size(), kHeadersEnd.size() - 1);
            return std::nullopt;
        }
        const size_t headSize = end + kHeadersEnd.size();
        if (headSize > limits_.maxHeaderBytes)
            return Refused(431, "The request's header fields are too large");
        RequestHead head;
        const auto malformed = ParseHead(received.substr(0, headSize), head);
        connection.method = head.request.method;
        connection.path = head.request.path;
        if (malformed) return Refused(malformed->status, malformed->reason);
        if (server_.gate_.admit) {
            if (auto answer = server_.gate_.admit(head.request)) return answer;
        }
        if (head.contentLength > limits_.maxBodyBytes) return Refused(413, "The request body is too large");
        connection.head.assign(received.substr(0, headSize));
        connection.received.erase(0, headSize);
        connection.headScanned = 0;
        connection.body =
            BodyReader(head.framing, head.contentLength, limits_.maxBodyBytes, limits_.maxHeaderBytes);
        connection.expectsContinue = ExpectsContinue(head);
        connection.stage = Stage::Body;
        return std::nullopt;
    }

    std::optional<httplib::Response> TakeBody(Connection& connection) {
        std::string_view unread = connection.received;
        const auto refusal = connection.body.Take(unread);
        connection.received.erase(0, connection.received.size() - unread.size());
        if (refusal) return Refused(refusal->status, refusal->reason);
        // The client waits to be told to go on before it sends its body.
        if (connection.expectsContinue && !connection.body.Complete()) SendNow(connection.socket, kContinue);
        connection.expectsContinue = false;
        return std::nullopt;
    }

    httplib::Response Refused(int status, const std::string& reason) const {
        if (server_.gate_.refusal) return server_.gate_.refusal(status, reason);
        httplib::Response answer;
        answer.status = status;
        return answer;
    }

    // The answer goes out, the connection's sending side closes, and it lingers reading nothing more into
    // any buffer.
    void Refuse(Waiting::iterator found, const httplib::Response& answer) {
        Connection& connection = *found->second;
        LeaveArrivingPlace(connection);
        SendNow(connection.socket, Serialized(answer));
        ::shutdown(connection.socket, SHUT_WR);
        Log(connection, answer);
        connection.Forget();
        connection.stage = Stage::Lingering;
        connection.since = Clock::now();
    }

    // A refusal has its line in the log as an answered request has; "-" for what a malformed head did not
    // tell.
    void Log(const Connection& connection, const httplib::Response& answer) const {
        if (!server_.finished_) return;
        httplib::Request request;
        request.method = connection.method.empty() ? "-" : connection.method;
        request.path = connection.method.empty() ? "-" : connection.path;
        server_.finished_(
            request, answer,
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - connection.since));
    }

    // A body that starts arriving past the limit makes the one that started first give up.
    void TakeArrivingPlace(Connection& connection) {
        if (arriving_.size() >= std::max<size_t>(1, limits_.maxBodiesArriving)) {
            const auto oldest = waiting_.find(arriving_.front());
            if (oldest != waiting_.end()) {
                Refuse(oldest, Refused(408, "Too many request bodies are arriving at once"));
            } else {
                arriving_.pop_front();
            }
        }
        arriving_.push_back(connection.socket);
        connection.arriving = true;
    }

    void LeaveArrivingPlace(Connection& connection) {
        if (!connection.arriving) return;
        arriving_.erase(std::find(arriving_.begin(), arriving_.end(), connection.socket));
        connection.arriving = false;
    }

    std::unique_ptr<Connection> Release(Waiting::iterator found) {
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
        std::unique_ptr<Connection> connection = std::move(found->second);
        waiting_.erase(found);
        LeaveArrivingPlace(*connection);
        return connection;
    }

    void Close(Waiting::iterator found) { Release(found); }

    void Answer(Waiting::iterator found) {
        auto connection = Release(found);
        connection->request = std::move(connection->body).Request(std::move(connection->head));
        connection->head.clear();
        connection->method.clear();
        connection->path.clear();
        connection->body = {};
        connection->stage = Stage::Head;
        {
            std::lock_guard lock(queueMutex_);
            queue_.push_back(std::move(connection));
        }
        queueChanged_.notify_one();
    }

    Clock::time_point DeadlineOf(const Connection& connection) const {
        if (connection.stage == Stage::Lingering) return connection.since + kLingerAfterRefusal;
        if (connection.stage == Stage::Head && connection.received.empty())
            return connection.since + limits_.keepAliveTimeout;
        return connection.since + limits_.requestReadTimeout;
    }

    // Closes the idle connections past their deadline and answers 408 to the requests past theirs; answers
    // the nearest deadline of the others.
    Clock::time_point CloseExpired() {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            Connection& connection = *it->second;
            Clock::time_point deadline = DeadlineOf(connection);
            if (deadline <= now) {
                if (connection.stage == Stage::Lingering ||
                    (connection.stage == Stage::Head && connection.received.empty())) {
                    auto expired = it++;
                    Close(expired);
                    continue;
                }
                Refuse(it, Refused(408, "The request did not arrive in time"));
                deadline = DeadlineOf(connection);
            }
            next = std::min(next, deadline);
            ++it;
        }
        return next;
    }

    void CloseLongestWaiting() {
        const auto oldest =
            std::min_element(waiting_.begin(), waiting_.end(),
                             [](const auto& a, const auto& b) { return a.second->since < b.second->since; });
        if (oldest != waiting_.end()) Close(oldest);
    }

    void Work() {
        for (;;) {
            std::unique_ptr<Connection> connection;
            {
                std::unique_lock lock(queueMutex_);
                queueChanged_.wait(lock, [this] { return !queue_.empty() || Stopping(); });
                if (Stopping()) return;
                connection = std::move(queue_.front());
                queue_.pop_front();
            }
            server_.Serve(std::move(connection));
        }
    }

    HttpServer& server_;
    const ConnectionLimits& limits_;
    int epoll_ = -1;
    int wake_ = -1;
    // Readable for good once the server stops.
    int stopped_ = -1;
    bool ready_ = false;
    std::atomic<bool> stopping_{false};

    std::thread watcher_;
    // Only the watcher touches the waiting connections and the places for arriving bodies.
    Waiting waiting_;
    // The sockets of the connections whose bodies are arriving, the one that started first in front.
    std::deque<int> arriving_;
    std::mutex inboxMutex_;
    std::vector<std::unique_ptr<Connection>> inbox_;
    bool inboxClosed_ = false;

    std::vector<std::thread> workers_;
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<std::unique_ptr<Connection>> queue_;
};

HttpServer::HttpServer(ConnectionLimits limits, RequestFinished finished, RequestGate gate)
    : limits_(limits), finished_(std::move(finished)), gate_(std::move(gate)) {
    new_task_queue = [] { return new ImmediateQueue(); };
    set_keep_alive_max_count(limits_.maxRequestsPerConnection);
    // What the answers announce ("Keep-Alive: timeout=15"); the connections themselves keep to the limits.
    set_keep_alive_timeout(std::max<time_t>(
        1, std::chrono::duration_cast<std::chrono::seconds>(limits_.keepAliveTimeout).count()));
    set_payload_max_length(limits_.maxBodyBytes);
    if (finished_) {
        set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            finished_(request, response,
                      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - requestStarted));
        });
    }
    connections_ = std::make_unique<Connections>(*this);
}

HttpServer::~HttpServer() {
    CloseConnections();
}

int HttpServer::Bind(const std::string& address, int port) {
    if (!connections_->Ready()) return -1;
    const int bound = port == 0 ? bind_to_any_port(address) : (bind_to_port(address, port) ? port : -1);
    if (bound <= 0) return -1;
    // cpp-httplib listens with a queue of 5 connections and has no setting for it. On Linux, listening
    // again on a listening socket sets the queue's length.
    ::listen(svr_sock_, limits_.listenBacklog);
    return bound;
}

void HttpServer::CloseConnections() {
    connections_->Stop();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    const int flags = ::fcntl(socket, F_GETFL, 0);
    const int noDelay = 1;
    if (flags < 0 || ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) != 0 ||
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay) != 0) {
        ::close(socket);
        return false;
    }
    connections_->HandOver(std::make_unique<Connection>(socket));
    return true;
}

void HttpServer::Serve(std::unique_ptr<Connection> connection) {
    ++connection->served;
    const bool last = connection->served >= limits_.maxRequestsPerConnection || connections_->Stopping();
    RequestStream stream(connection->request, connection->socket, limits_.writeTimeout,
                         connections_->StoppedDescriptor());
    requestStarted = Clock::now();
    bool closedByClient = false;
    const bool answered = process_request(stream, last, closedByClient, [](httplib::Request& request) {
        // The watcher told the client to go on before its body came; it wants no second word.
        request.headers.erase("Expect");
    });
    std::vector<std::string>().swap(connection->request);
    if (!answered || closedByClient || last || connections_->Stopping()) return;
    connections_->HandOver(std::move(connection));
}

}  // namespace courtrover::backend
