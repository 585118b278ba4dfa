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
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace courtrover::backend {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeadersEnd = "\r\n\r\n";
// Far beyond any request line and headers a client of ours sends.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kReceiveChunk = 16 * 1024;
constexpr int kEventsPerWait = 64;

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

}  // namespace

// One client's connection: its socket and what it has sent that no request has read yet.
struct HttpServer::Connection {
    int socket = -1;
    std::string received;
    size_t readOffset = 0;
    size_t served = 0;
    // Since when it waits idle, or since the first byte of the request it is receiving.
    Clock::time_point since = Clock::now();

    explicit Connection(int s) : socket(s) {}
    ~Connection() { ::close(socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::string_view Unread() const { return std::string_view(received).substr(readOffset); }
    bool HasRequestHeaders() const { return Unread().find(kHeadersEnd) != std::string_view::npos; }
    void DropRead() {
        received.erase(0, readOffset);
        readOffset = 0;
    }
};

namespace {

// A connection as cpp-httplib reads and writes it while a worker answers one request: first what was
// received already, then the socket, waiting no later than the request's deadline (reads) or the write
// timeout (each write), and not at all once the server stops.
class ConnectionStream final : public httplib::Stream {
public:
    using httplib::Stream::write;

    ConnectionStream(std::string& received, size_t& readOffset, int socket, Clock::time_point readDeadline,
                     Clock::duration writeTimeout, int stopped)
        : received_(received),
          readOffset_(readOffset),
          socket_(socket),
          readDeadline_(readDeadline),
          writeTimeout_(writeTimeout),
          stopped_(stopped) {}

    bool is_readable() const override {
        return readOffset_ < received_.size() || Wait(POLLIN, readDeadline_);
    }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + writeTimeout_); }

    ssize_t read(char* destination, size_t size) override {
        if (readOffset_ < received_.size()) {
            const size_t count = std::min(size, received_.size() - readOffset_);
            std::memcpy(destination, received_.data() + readOffset_, count);
            readOffset_ += count;
            return static_cast<ssize_t>(count);
        }
        for (;;) {
            const ssize_t count = ::recv(socket_, destination, size, 0);
            if (count >= 0) return count;
            if (errno == EINTR) continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !Wait(POLLIN, readDeadline_)) return -1;
        }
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
            } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT, deadline)) {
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
    // Whether the socket is ready for `events` before the deadline; false at once when it is not and the
    // server stops.
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            std::array<pollfd, 2> waiting{{{socket_, events, 0}, {stopped_, POLLIN, 0}}};
            const int result = ::poll(waiting.data(), waiting.size(), Milliseconds(deadline - Clock::now()));
            if (result < 0 && errno == EINTR) continue;
            if (result <= 0) return false;
            if (waiting[0].revents != 0) return true;
            return false;
        }
    }

    std::string& received_;
    size_t& readOffset_;
    int socket_;
    Clock::time_point readDeadline_;
    Clock::duration writeTimeout_;
    int stopped_;
};

}  // namespace

// The connections between requests, watched by one thread (epoll) that also receives the headers of their
// next requests, and the workers that answer the requests once their headers are complete.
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
            waiting_.emplace(connection->socket, std::move(connection));
        }
    }

    // What the socket has for its connection's next request; the connection goes to a worker once the
    // request's headers are complete, and closes when the client did.
    void Receive(int socket) {
        const auto found = waiting_.find(socket);
        if (found == waiting_.end()) return;
        Connection& connection = *found->second;
        connection.DropRead();
        std::array<char, kReceiveChunk> chunk;
        for (;;) {
            if (connection.received.size() >= kMaxHeaderBytes) return Close(found);
            const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
            if (count > 0) {
                if (connection.received.empty()) connection.since = Clock::now();
                connection.received.append(chunk.data(), static_cast<size_t>(count));
                if (connection.HasRequestHeaders()) return Answer(found);
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Close(found);
        }
    }

    using Waiting = std::unordered_map<int, std::unique_ptr<Connection>>;

    std::unique_ptr<Connection> Release(Waiting::iterator found) {
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
        std::unique_ptr<Connection> connection = std::move(found->second);
        waiting_.erase(found);
        return connection;
    }

    void Close(Waiting::iterator found) { Release(found); }

    void Answer(Waiting::iterator found) {
        auto connection = Release(found);
        {
            std::lock_guard lock(queueMutex_);
            queue_.push_back(std::move(connection));
        }
        queueChanged_.notify_one();
    }

    // Closes the connections past their deadline; answers the nearest deadline of the others.
    Clock::time_point CloseExpired() {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            const Connection& connection = *it->second;
            const Clock::time_point deadline =
                connection.since +
                (connection.Unread().empty() ? limits_.keepAliveTimeout : limits_.requestReadTimeout);
            if (deadline <= now) {
                auto expired = it++;
                Close(expired);
                continue;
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
    // Only the watcher touches the waiting connections.
    Waiting waiting_;
    std::mutex inboxMutex_;
    std::vector<std::unique_ptr<Connection>> inbox_;
    bool inboxClosed_ = false;

    std::vector<std::thread> workers_;
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<std::unique_ptr<Connection>> queue_;
};

HttpServer::HttpServer(ConnectionLimits limits, RequestFinished finished)
    : limits_(limits), finished_(std::move(finished)) {
    new_task_queue = [] { return new ImmediateQueue(); };
    set_keep_alive_max_count(limits_.maxRequestsPerConnection);
    // What the answers announce ("Keep-Alive: timeout=15"); the connections themselves keep to the limits.
    set_keep_alive_timeout(std::max<time_t>(
        1, std::chrono::duration_cast<std::chrono::seconds>(limits_.keepAliveTimeout).count()));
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
    for (;;) {
        ++connection->served;
        const bool last = connection->served >= limits_.maxRequestsPerConnection || connections_->Stopping();
        ConnectionStream stream(connection->received, connection->readOffset, connection->socket,
                                Clock::now() + limits_.requestReadTimeout, limits_.writeTimeout,
                                connections_->StoppedDescriptor());
        requestStarted = Clock::now();
        bool closedByClient = false;
        const bool answered = process_request(stream, last, closedByClient, [](httplib::Request&) {});
        connection->DropRead();
        if (!answered || closedByClient || last || connections_->Stopping()) return;
        // A client may send its next request before the answer to the last one (pipelining).
        if (!connection->HasRequestHeaders()) return connections_->HandOver(std::move(connection));
    }
}

}  // namespace courtrover::backend
