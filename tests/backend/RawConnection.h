#pragma once

// A client on a plain socket, for what ordinary HTTP clients do not do: hold a connection idle, send headers
// or bodies slowly or never finish them, send several requests at once, name any Host or none, frame a body
// any way.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace backendtest {

struct RawAnswer {
    int status = 0;  // 0: no complete answer
    std::string headers;
    std::string body;
};

// "POST {path} HTTP/1.1" with the body; `headers` are whole lines ("Host: x\r\n"). `host` empty sends none.
inline std::string RawRequest(const std::string& path, const std::string& body, const std::string& host,
                              const std::string& headers = {}) {
    std::string request = "POST " + path + " HTTP/1.1\r\n";
    if (!host.empty()) request += "Host: " + host + "\r\n";
    request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    return request + headers + "\r\n" + body;
}

class RawConnection {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to 127.0.0.1:port; with `wait` false the connect is only started (for many at once).
    explicit RawConnection(int port, bool wait = true) {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (wait ? 0 : SOCK_NONBLOCK), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int result = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        connecting_ = result == 0 || errno == EINPROGRESS;
    }
    ~RawConnection() {
        if (socket_ >= 0) ::close(socket_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connecting() const { return connecting_; }

    // Every byte, waiting for room for up to 5 s.
    bool Send(std::string_view bytes) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                bytes.remove_prefix(static_cast<size_t>(sent));
            } else if (sent < 0 &&
                       (errno == EAGAIN || errno == EINPROGRESS || errno == ENOTCONN || errno == EINTR)) {
                if (!WaitFor(POLLOUT, deadline)) return false;
            } else {
                return false;
            }
        }
        return true;
    }

    // The next complete answer (its body by Content-Length), or status 0 when the connection closed or failed
    // first or the time ran out.
    RawAnswer Receive(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = Clock::now() + within;
        for (;;) {
            if (auto answer = TakeAnswer()) return *answer;
            if (!ReceiveMore(deadline)) return {};
        }
    }

    // Whether the server closes the connection (end of stream or reset) within the time, keeping whatever it
    // sends before for Receive(). `trickle`, when not empty, is sent a byte at a time meanwhile,
    // one every `pause`.
    bool ClosedWithin(std::chrono::milliseconds within, std::string_view trickle = {},
                      std::chrono::milliseconds pause = std::chrono::milliseconds(50)) {
        const auto deadline = Clock::now() + within;
        for (;;) {
            if (!trickle.empty()) {
                if (::send(socket_, trickle.data(), 1, MSG_NOSIGNAL) < 0) return true;
                trickle.remove_prefix(1);
            }
            const auto until = trickle.empty() ? deadline : std::min(deadline, Clock::now() + pause);
            if (!WaitFor(POLLIN, until)) {
                if (Clock::now() >= deadline) return false;
                continue;
            }
            char buffer[4096];
            const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
            if (count > 0) received_.append(buffer, static_cast<size_t>(count));
            if (count <= 0 && !(count < 0 && errno == EAGAIN)) return true;
        }
    }

    // Sends `piece` up to `times` times over, stopping once the server has answered or takes no more; how
    // many bytes went out.
    size_t SendUntilAnswered(std::string_view piece, size_t times) {
        size_t sent = 0;
        for (size_t i = 0; i < times; ++i) {
            if (HasSomethingToRead() || !Send(piece)) break;
            sent += piece.size();
        }
        return sent;
    }

    // Whether the server has sent something not yet read, or closed the connection.
    bool HasSomethingToRead() {
        pollfd waiting{socket_, POLLIN, 0};
        return !received_.empty() || ::poll(&waiting, 1, 0) > 0;
    }

private:
    bool WaitFor(short events, Clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{socket_, events, 0};
        return ::poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    bool ReceiveMore(Clock::time_point deadline) {
        if (!WaitFor(POLLIN, deadline)) return false;
        char buffer[16384];
        const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EAGAIN) return true;
        if (count <= 0) return false;
        received_.append(buffer, static_cast<size_t>(count));
        return true;
    }

    std::optional<RawAnswer> TakeAnswer() {
        const size_t headersEnd = received_.find("\r\n\r\n");
        if (headersEnd == std::string::npos) return std::nullopt;
        RawAnswer answer;
        answer.headers = received_.substr(0, headersEnd + 2);
        size_t length = 0;
        if (const size_t found = answer.headers.find("Content-Length: "); found != std::string::npos)
            length = std::stoul(answer.headers.substr(found + 16));
        if (received_.size() < headersEnd + 4 + length) return std::nullopt;
        answer.body = received_.substr(headersEnd + 4, length);
        answer.status = std::stoi(answer.headers.substr(answer.headers.find(' ') + 1, 3));
        received_.erase(0, headersEnd + 4 + length);
        return answer;
    }

    int socket_ = -1;
    bool connecting_ = false;
    std::string received_;
};

}  // namespace backendtest
