#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace courtrover::backend {

struct ConnectionLimits {
    // Threads that answer requests. Only a request that has arrived up to the end of its headers holds one.
    int workerThreads = 32;
    // A request's headers must have arrived this long after its first byte, and its body this long after
    // its headers; otherwise the connection closes.
    std::chrono::milliseconds requestReadTimeout{5000};
    // An answer must have gone out in this long.
    std::chrono::milliseconds writeTimeout{10000};
    // A keep-alive connection without a request closes after this long.
    std::chrono::milliseconds keepAliveTimeout{15000};
    size_t maxRequestsPerConnection = 1000;
    // Past this many open connections, a new one closes the one that has waited longest.
    size_t maxConnections = 512;
    // Connections the kernel may hold for the accept loop: a burst of clients connecting at once is taken
    // in full rather than made to retry.
    int listenBacklog = 256;
};

// cpp-httplib's server (its request parsing, routing and answers) with the connections kept by this class
// rather than one worker thread for each connection's whole life. A connection waits without a thread
// while it is idle and while its request's headers trickle in; once they are complete, one worker answers
// that one request and hands the connection back. Slow and idle clients therefore hold no worker: they cost
// a file descriptor each until their deadline.
class HttpServer : public httplib::Server {
public:
    // Called on the worker after each answer went out, with the time from the complete headers to then.
    using RequestFinished =
        std::function<void(const httplib::Request&, const httplib::Response&, std::chrono::microseconds)>;

    HttpServer(ConnectionLimits limits, RequestFinished finished);
    ~HttpServer() override;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds to the address and port (0: a free one) with the longer listen queue; the port, or -1.
    int Bind(const std::string& address, int port);
    // Once the accept loop (listen_after_bind) has returned after stop(): closes every connection and waits
    // for the requests being answered. Reads and writes that would wait fail at once from now on.
    void CloseConnections();

private:
    struct Connection;
    class Connections;

    // Called by the accept loop with each new connection: it only joins the waiting ones.
    bool process_and_close_socket(socket_t socket) override;
    // Answers the connection's complete request (and any further one already received) on a worker's
    // thread, then hands the connection back to wait or closes it.
    void Serve(std::unique_ptr<Connection> connection);

    ConnectionLimits limits_;
    RequestFinished finished_;
    std::unique_ptr<Connections> connections_;
};

}  // namespace courtrover::backend
