// courtrover-backend: the local back end as a process of its own.
//
// Prints "listening on 127.0.0.1:<port>" once it answers calls and runs until SIGINT or SIGTERM, then stops
// (the calls being answered finish) and exits with 0. Exit status 1 when it cannot start (broken content, a
// store that cannot be opened, a receipt key that is no public key, a port in use), 2 when the command line
// or the environment names something wrong.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "backend/BackendServer.h"
#include "cli/Installation.h"
#include "cli/LogLine.h"
#include "cli/OptionParser.h"
#include "cli/Readers.h"
#include "cli/StopSignals.h"

namespace {

namespace cli = courtrover::cli;

cli::Problem CheckDatabase(const std::string& path) {
    return path == ":memory:" ? std::nullopt : cli::CheckFileInExistingFolder(path);
}

}  // namespace

int main(int argc, char** argv) {
    // First: the server's threads leave the stop signals to the wait below.
    cli::StopSignals stopSignals;

    courtrover::backend::BackendOptions options;
    cli::ShippedFolder content = cli::Installation::BackendContent();
    content.option = "--data";
    cli::LogSettings log;
    cli::OptionParser parser("courtrover-backend", cli::Installation::Version(), "[options]");
    parser.Value("port", "N", "listen on 127.0.0.1:N; 0 picks a free port",
                 cli::WholeNumber(options.port, 0, 65535));
    parser.Value("data", "DIR", "the content folder (title data, catalog, stores)",
                 cli::Text(options.dataDirectory,
                           [&content](const std::string& folder) { return content.Check(folder); }));
    parser.Value("db", "FILE",
                 "the database file, or :memory: (the default) for state that ends with the server",
                 cli::Text(options.databasePath, CheckDatabase));
    parser.Value("title-id", "ID", "the title id sign-ins must name; any when not given",
                 cli::Text(options.titleId));
    parser.Value("receipt-key", "FILE",
                 "a PEM public key of the store whose signed receipts grant real-money items (repeatable); "
                 "without one no receipt validates",
                 cli::AddFileText(options.receiptPublicKeys));
    parser.Value(
        "video-report-key", "FILE",
        "a file holding, in hexadecimal (32 to 128 bytes), the key the ads network signs its reports "
        "of watched videos with; else the file $" +
            std::string(cli::kVideoReportKeyFileVariable) +
            " names; without either a fresh key is made at start and no other process can report",
        cli::HexKeyFile(options.videoReportKeyHex));
    parser.Flag("log-requests", "log one line per call: method, route, status, milliseconds",
                options.logRequests);
    parser.Flag("unattended-clients",
                "for development, off by default: take every match and slam-dunk attempt as under way for "
                "its longest length, for games that play unattended faster than real time (a match's most "
                "points still hold)",
                options.unattendedClients);
    log.AddOptions(parser);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;

    // The content: --data (checked when read), else the environment's, else the shipped one.
    if (options.dataDirectory.empty()) {
        const auto located = content.Locate();
        if (const auto* problem = std::get_if<std::string>(&located)) {
            log.Write(cli::LogLevel::Error, "courtrover-backend: " + *problem);
            return cli::kUsageExitCode;
        }
        options.dataDirectory = std::get<std::filesystem::path>(located).string();
    }
    // The video report key: --video-report-key, else the environment's file, else one made at start.
    if (options.videoReportKeyHex.empty()) {
        if (const char* keyFile = std::getenv(cli::kVideoReportKeyFileVariable); keyFile && *keyFile) {
            if (auto problem = cli::ReadHexKeyFile(keyFile, options.videoReportKeyHex)) {
                log.Write(
                    cli::LogLevel::Error,
                    "courtrover-backend: " + std::string(cli::kVideoReportKeyFileVariable) + ": " + *problem);
                return cli::kUsageExitCode;
            }
        }
    }
    options.log = [log](std::string_view text) {
        log.Write(cli::LogLevel::Error, "courtrover-backend: " + std::string(text));
    };
    options.requestLog = [log](std::string_view text) {
        log.Write(cli::LogLevel::Info, "courtrover-backend: " + std::string(text));
    };

    std::string error;
    auto server = courtrover::backend::BackendServer::Start(options, &error);
    if (!server) {
        log.Write(cli::LogLevel::Error, "courtrover-backend: " + error);
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << server->Port() << std::endl;

    const int signal = stopSignals.Wait();
    log.Write(cli::LogLevel::Info,
              std::string("courtrover-backend: ") + cli::StopSignals::Name(signal) + " received; stopping");
    server->Stop();
    return 0;
}
