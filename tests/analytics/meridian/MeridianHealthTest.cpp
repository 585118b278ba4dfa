/*
 * Drives the metric sender over a scripted transport, once through the process-wide reporter for
 * the exact request and once directly for sampling and dropping. Posts are made on the pool, so
 * both tests wait for it to fall idle before they read what the transport recorded.
 */
#include <gtest/gtest.h>

#include "analytics/meridian/MeridianDatadog.h"
#include "analytics/meridian/MeridianFixture.h"

namespace {

using Tallpine::MeridianDatadog;
using Tallpine::MeridianDatadogReporter;

TEST(MeridianHealth, PostsTheCounterAsTheMetricsServiceReadsIt) {
    auto transport = std::make_shared<meridian_test::ScriptedBlockingTransport>();
    auto pool = std::make_shared<Tallpine::MeridianSenderPool>(2, 8);
    MeridianDatadogReporter::Instance().Configure("https://metrics.test/client_metrics",
                                                  "com.tallpine.courtrover", transport, pool);
    // Longer than a tag value may be: of these 150 characters the expected body keeps 99.
    const std::string longValue(150, 'v');
    MeridianDatadogReporter::Instance().SendCounterMetric("exception", {{"DeviceId", longValue}}, 1,
                                                          MeridianDatadog::SampleRate::HundredPercent);
    pool->WaitIdle();
    MeridianDatadogReporter::Instance().Reset();
    const auto requests = transport->Requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].url, "https://metrics.test/client_metrics");
    EXPECT_TRUE(requests[0].headers.empty());
    EXPECT_EQ(requests[0].contentType, "text/plain; charset=utf-8");
    // The name passed as exception gains the app id as its prefix, and version 6.2.0 is also split
    // into major, minor and patch tags.
    EXPECT_EQ(
        requests[0].body,
        R"({"global":{"appId":"qxmeridian","appVersion":"6.2.0","environment":"production","platform":"linux",)"
        R"("extraTags":[{"tagName":"bundleId","tagVal":"com.tallpine.courtrover"},{"tagName":"major","tagVal":"6"},)"
        R"({"tagName":"minor","tagVal":"2"},{"tagName":"patch","tagVal":"0"}]},"events":[{"name":"qxmeridian.exception",)"
        R"("type":"counter","instances":[{"value":1,"tags":[{"tagName":"DeviceId","tagVal":")" +
            std::string(99, 'v') + R"("}]}]}]})");
}

TEST(MeridianHealth, SamplesByRateAndDropsAMetricWhenEverySenderIsBusy) {
    auto transport = std::make_shared<meridian_test::ScriptedBlockingTransport>();
    auto pool = std::make_shared<Tallpine::MeridianSenderPool>(1, 8);
    MeridianDatadog datadog(
        {"qxmeridian", "https://metrics.test/client_metrics", "6.2.0", "production", "linux", {}}, transport,
        pool);
    int sent = 0;
    for (int i = 0; i < 400; ++i) {
        datadog.SendEvent("evt_http_req_status", MeridianDatadog::MetricType::Counter, {}, 1,
                          MeridianDatadog::SampleRate::OnePercent);
        // Waiting on each turn frees the only worker for the next send, so a missing request comes
        // from sampling and not from a busy pool. At one in a hundred, 400 sends make about 4
        // requests.
        pool->WaitIdle();
    }
    sent = static_cast<int>(transport->Requests().size());
    EXPECT_LT(sent, 40) << "about one in a hundred";

    // The one worker is held: the next metric finds no free sender and is dropped, not queued.
    std::mutex hold;
    std::unique_lock held(hold);
    ASSERT_TRUE(pool->Submit([&hold] { std::lock_guard wait(hold); }));
    // Repeats until the pool refuses, which shows that no sender is idle when the metric below is
    // sent.
    while (pool->SubmitIfIdle([] {}))
        ;
    datadog.SendEvent("x", MeridianDatadog::MetricType::Counter, {}, 1,
                      MeridianDatadog::SampleRate::HundredPercent);
    // The held task can end only after this, so waiting for the pool first would hang.
    held.unlock();
    pool->WaitIdle();
    EXPECT_EQ(static_cast<int>(transport->Requests().size()), sent);
}

}  // namespace
