#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace courtrover::backend {

struct ConnectionLimits {
    // Threads that answer requests. Only a request that has arrived whole, headers and body, holds one.
    int workerThreads = 32;
    // A request, headers and body, must have arrived this long after its first byte, however slowly it
    // trickles in; otherwise it is answered 408 and its connection closes.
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
    // A request line and header fields past this many bytes are answered 431.
    size_t maxHeaderBytes = 64 * 1024;
    // A body past this many bytes, by its Content-Length or its chunks so far, is answered 413 at once.
    size_t maxBodyBytes = size_t{1} << 20;
    // Requests whose bodies may be arriving at once (a body that came whole with its headers takes none of
    // these places), so that the buffers they fill stay within this many times maxBodyBytes. A body that
    // starts arriving past it makes the one that started first give up (408): a flood of slow bodies then
    // only cuts its own members short, while one that waited for a place would wait behind the flood.
    size_t maxBodiesArriving = 32;
};

// What a server checks of each request's head before it reads any of the body, and how it words the answers
// it gives on its own. Both run on the thread that watches the connections, so they must be quick.
struct RequestGate {
    // An answer refuses the request (it goes out and the connection closes); none lets it in.
    std::function<std::optional<httplib::Response>(const httplib::Request& head)> admit;
    // The answer to a request the server refuses itself: malformed (400), too slow (408), too large (413,
    // 431).
    std::function<httplib::Response(int status, const std::string& reason)> refusal;
};

// cpp-httplib's server (its request parsing, routing and answers) with the connections kept by this class
// rather than one worker thread for each connection's whole life. A connection waits without a thread
// while it is idle and while its request, headers and body, trickles in; once the request is complete, one
// worker answers it and hands the connection back. Slow and idle clients therefore hold no worker: they cost
// a file descriptor each, and a body that is arriving at most its limit in memory, until their deadline.
class HttpServer : public httplib::Server {
public:
    // Called after each answer went out: on the worker, with the time from its taking the request to then;
    // for a request the server refused itself, on the watching thread, with the time since its first byte
    // ("-" as the method and path of a head that did not tell them).
    using RequestFinished =
        std::function<void(const httplib::Request&, const httplib::Response&, std::chrono::microseconds)>;

    HttpServer(ConnectionLimits limits, RequestFinished finished, RequestGate gate);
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
    // Answers the connection's complete request on a worker's thread, then hands the connection back to
    // wait for the next one, or closes it.
    void Serve(std::unique_ptr<Connection> connection);

    ConnectionLimits limits_;
    RequestFinished finished_;
    RequestGate gate_;
    std::unique_ptr<Connections> connections_;
};

}  // namespace courtrover::backend
