// courtrover-backend: the local back end as a process of its own.
//
//     courtrover-backend [--port N] [--data DIR] [--db FILE|:memory:] [--title-id ID] [--receipt-key FILE]
//
// --receipt-key names a PEM file with the public key of the store whose receipts it accepts (repeatable);
// without one no receipt validates.
//
// Prints "listening on 127.0.0.1:<port>" once it answers calls and runs until SIGINT or SIGTERM.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "backend/BackendServer.h"

namespace {

constexpr const char* kUsage =
    "usage: courtrover-backend [--port N] [--data DIR] [--db FILE|:memory:] [--title-id ID] [--receipt-key "
    "FILE]\n";

int Usage(std::string_view problem) {
    std::cerr << "courtrover-backend: " << problem << "\n" << kUsage;
    return 2;
}

bool ParsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(text);
    return port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
    courtrover::backend::BackendOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) return Usage(std::string(flag) + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--port") {
            if (!ParsePort(value, options.port)) return Usage("--port takes a number from 0 to 65535");
        } else if (flag == "--data") {
            options.dataDirectory = value;
        } else if (flag == "--db") {
            options.databasePath = value;
        } else if (flag == "--title-id") {
            options.titleId = value;
        } else if (flag == "--receipt-key") {
            std::ifstream file(value, std::ios::binary);
            std::ostringstream key;
            key << file.rdbuf();
            if (!file) return Usage("--receipt-key: cannot read " + value);
            options.receiptPublicKeys.push_back(key.str());
        } else {
            return Usage("unknown option " + std::string(flag));
        }
    }

    // The server's threads inherit this mask, so the signals reach only the wait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    auto server = courtrover::backend::BackendServer::Start(options, &error);
    if (!server) {
        std::cerr << "courtrover-backend: " << error << '\n';
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server->Port() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    server->Stop();
    return 0;
}
