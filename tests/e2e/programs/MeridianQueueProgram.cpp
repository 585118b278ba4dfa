// Queues numbered tutorial steps into the analytics client until all are sent, as a player's game would,
// so that a test may kill it at any moment and start it again on the same files.
//
//   meridian-queue-program FOLDER COLLECTOR APIKEY HMACKEY FIRST LAST RUN SEED
//
// Prints "queued N RUN" once Queue returned for step N, then "drained" once nothing is left to send.

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianEvents.h"
#include "analytics/meridian/MeridianLogger.h"
#include "engine/core/Clock.h"
#include "engine/net/BlockingHttpTransport.h"

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr,
                     "usage: meridian-queue-program FOLDER COLLECTOR APIKEY HMACKEY FIRST LAST RUN SEED\n");
        return 2;
    }
    const int first = std::stoi(argv[5]);
    const int last = std::stoi(argv[6]);
    const std::string run = argv[7];
    std::mt19937 random(static_cast<unsigned>(std::stoul(argv[8])));
    Tallpine::MeridianLogger::Instance().UsePlatformLog = false;

    Tallpine::MeridianClient::Options options;
    options.dataFolder = argv[1];
    options.collectorAddress = std::string(argv[2]) + "/meridian/{apikey}";
    options.configuredApiKeys = {argv[3]};
    options.transport = engine::MakeCurlBlockingTransport({2000, 5000, ""});
    options.clock = std::make_shared<engine::SystemClock>();
    Tallpine::MeridianClient client(options);
    Tallpine::Meridian::Singleton::Replace(&client);
    client.transmissionInterval = 100;
    client.Setup({argv[3], argv[4]});
    client.SetSessionId("kill-road");
    client.SetUserId(std::string("kill-road-player"));
    client.Start();

    for (int n = first; n <= last; ++n) {
        Tallpine::MeridianEvents::TutorialFunnel step;
        step.SetStep(std::to_string(n) + "/" + run);
        step.Queue();
        std::printf("queued %d %s\n", n, run.c_str());
        std::fflush(stdout);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 3000)(random)));
    }
    while (client.Store().Waiting() > 0 || client.Store().InFlight() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::printf("drained\n");
    std::fflush(stdout);
    Tallpine::Meridian::Singleton::Replace(nullptr);
    return 0;
}
