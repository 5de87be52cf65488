#include "Sandbox.hpp"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <chrono>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corvend::sandbox {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::Pair;

// Generous: only reached when the behaviour under test is broken.
constexpr auto kPatience = 10s;

constexpr const char* kPing = "digitalwallets/v1/sandbox/ping";
constexpr const char* kConfigurations = "digitalwallets/v1/auth/configurations";
constexpr const char* kErrorEvents = "digitalwallets/v1/events-tracking/errors";
constexpr const char* kBearer = "Authorization: Bearer customer-token";

// A reply, read with the recorded request's case-insensitive header look-ups.
struct Exchange : RecordedRequest {
    CURLcode code = CURLE_OK;
    long status = 0;
    boost::json::value json() const { return boost::json::parse(body); }
};

void initializeCurl() {
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    EXPECT_TRUE(initialized);
}

// One request through libcurl, the transport the kit uses.
Exchange send(const std::string& url, const std::string& method = "GET",
              const std::vector<std::string>& headers = {},
              const std::optional<std::string>& body = std::nullopt) {
    initializeCurl();
    Exchange exchange;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const auto& header : headers) list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    if (method != "GET" && method != "POST") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    auto onBody = +[](char* data, size_t size, size_t count, void* out) {
        static_cast<Exchange*>(out)->body.append(data, size * count);
        return size * count;
    };
    auto onHeader = +[](char* data, size_t size, size_t count, void* out) {
        const std::string_view line(data, size * count);
        const auto colon = line.find(':');
        const auto begin = line.find_first_not_of(' ', colon + 1);
        if (colon != line.npos && begin != line.npos) {
            static_cast<Exchange*>(out)->headers.emplace_back(
                line.substr(0, colon),
                line.substr(begin, line.find_last_not_of("\r\n") + 1 - begin));
        }
        return size * count;
    };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    exchange.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &exchange.status);
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return exchange;
}

class SandboxTest : public ::testing::Test {
  protected:
    void SetUp() override { sandbox.start(); }

    std::string url(std::string_view path) const { return sandbox.baseURL() + std::string(path); }

    Sandbox sandbox;
};

// The error document's "error" object, after checking the reply carries one.
boost::json::object errorOf(const Exchange& exchange) {
    EXPECT_EQ(exchange.header("Content-Type"), "application/json");
    auto json = exchange.json();
    EXPECT_TRUE(json.is_object() && json.as_object().contains("error")) << exchange.body;
    return json.at("error").as_object();
}

// Without a token: HeldRepliesWaitForRelease.
TEST(SandboxOptionsTest, HttpsNeedsACertificateAndItsKeyThatLoad) {
    EXPECT_THROW(Sandbox({.certificateFile = "server.pem", .privateKeyFile = ""}),
                 std::runtime_error);
    EXPECT_THROW(Sandbox({.certificateFile = "", .privateKeyFile = "server-key.pem"}),
                 std::runtime_error);
    EXPECT_THROW(Sandbox({.certificateFile = "/nonexistent.pem", .privateKeyFile = "/none.pem"}),
                 std::runtime_error);
}

TEST_F(SandboxTest, ConfigurationRequiresTheAcceptedBearerToken) {
    const auto token = [&](const std::string& header) {
        return send(url(kConfigurations), "GET", {header});
    };
    EXPECT_EQ(token("authorization: bearer sandbox-config-token").status, 200);
    const auto longer = token("Authorization: Bearer sandbox-config-token-and-more");
    EXPECT_EQ(longer.status, 401);
    EXPECT_EQ(errorOf(longer).at("code"), "UNAUTHORIZED");
}

TEST_F(SandboxTest, UnroutedAndFailedRequestsGetErrorDocumentsWithCorrelationIds) {
    sandbox.addRoute("GET", "digitalwallets/v1/broken",
                     [](const RouteRequest&) -> Reply { throw std::runtime_error("boom"); });
    const struct {
        Exchange reply;
        long status;
        std::string code;
    } cases[] = {
        {send(url("digitalwallets/v1/nowhere")), 404, "NOT_FOUND"},
        {send(url(kPing), "DELETE"), 404, "NOT_FOUND"},
        {send(url("digitalwallets/v1/broken")), 500, "INTERNAL_ERROR"},
    };
    const auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [reply, status, code] = cases[i];
        EXPECT_EQ(reply.status, status);
        auto error = errorOf(reply);
        EXPECT_EQ(error.at("code").as_string(), code);
        EXPECT_EQ(reply.header(Sandbox::kCorrelationHeader).value_or("").size(), 36u);
        EXPECT_EQ(requests[i].correlationId, reply.header(Sandbox::kCorrelationHeader));
    }
    EXPECT_NE(requests[0].correlationId, requests[1].correlationId);
    EXPECT_EQ(sandbox.lastCorrelationId(), requests[2].correlationId);
}

TEST_F(SandboxTest, RecordsTheRequestAsReceived) {
    send(url("digitalwallets/v1/cards/a%2Fb%20c?q=1%2B2&empty=&x"), "PUT",
         {"X-Second: 2", "x-first:   one  ", "X-Second: 3"}, R"({"k":1})");
    auto requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Method, target and body as sent are read by the integration tests.
    const auto& request = requests.front();
    EXPECT_EQ(request.path, "/digitalwallets/v1/cards/a/b c");
    EXPECT_EQ(request.query, "q=1%2B2&empty=&x");
    // Names keep their spelling and fields their order; curl adds its own first.
    std::vector<std::pair<std::string, std::string>> custom;
    for (const auto& field : request.headers) {
        if (field.first.starts_with("X-") || field.first.starts_with("x-")) custom.push_back(field);
    }
    EXPECT_THAT(custom,
                ElementsAre(Pair("X-Second", "2"), Pair("x-first", "one"), Pair("X-Second", "3")));
    EXPECT_EQ(request.header("X-FIRST"), "one");
    EXPECT_EQ(request.headerCount("x-second"), 2u);
    EXPECT_EQ(request.header("Host"), "127.0.0.1:" + std::to_string(sandbox.port()));
}

// Scripted statuses reach the kit: the integration ErrorMapping_test.
TEST_F(SandboxTest, ScriptedRepliesAreOneShotInOrder) {
    sandbox.scriptNextReply(
        "get", std::string("/") + kPing,
        {.status = 503, .body = "<html>busy</html>", .contentType = "text/html"});
    sandbox.scriptNextReply("GET", kPing, {.headers = {{"X-Internal-Correlation-Id", "fixed-id"}}});
    sandbox.scriptNextReply("GET", "digitalwallets/v1/unrouted",
                            {.status = 204, .contentType = "", .sendCorrelationId = false});

    auto first = send(url(kPing));
    EXPECT_EQ(first.body, "<html>busy</html>");
    EXPECT_EQ(first.header("Content-Type"), "text/html");
    EXPECT_TRUE(first.header(Sandbox::kCorrelationHeader));

    // A scripted correlation id is sent once, instead of a fresh one, and recorded.
    auto second = send(url(kPing));
    EXPECT_EQ(second.header(Sandbox::kCorrelationHeader), "fixed-id");
    EXPECT_EQ(second.headerCount(Sandbox::kCorrelationHeader), 1u);
    EXPECT_EQ(sandbox.requests().back().correlationId, "fixed-id");

    // Then the route answers again.
    EXPECT_EQ(send(url(kPing)).json().at("status"), "ok");

    auto unrouted = send(url("digitalwallets/v1/unrouted"));
    EXPECT_EQ(unrouted.status, 204);
    EXPECT_FALSE(unrouted.header(Sandbox::kCorrelationHeader));
    EXPECT_FALSE(unrouted.header("Content-Type"));
    EXPECT_EQ(sandbox.requests().back().correlationId, std::nullopt);
}

TEST_F(SandboxTest, HeldRepliesWaitForRelease) {
    sandbox.releaseHeld();     // frees nothing held later
    constexpr int kHeld = 12;  // more than a small fixed pool of serving threads
    for (int i = 0; i < kHeld; ++i) sandbox.scriptNextReply("GET", kPing, {.hold = true});
    std::vector<std::future<Exchange>> replies;
    for (int i = 0; i < kHeld; ++i) {
        replies.push_back(std::async(std::launch::async, [&] { return send(url(kPing)); }));
    }
    ASSERT_TRUE(sandbox.waitForRequests(kHeld, kPatience));
    for (auto& reply : replies) EXPECT_EQ(reply.wait_for(0s), std::future_status::timeout);

    // Other routes are still served while those wait.
    EXPECT_EQ(send(url(kConfigurations)).status, 401);

    sandbox.releaseHeld();
    for (auto& reply : replies) EXPECT_EQ(reply.get().status, 200);
}

// Held after its route ran, a reply waits with the change already made, then is the route's own.
TEST_F(SandboxTest, AReplyHeldAfterTheRouteRanKeepsTheChangeMade) {
    const std::string accounts = "digitalwallets/v1/profile/accounts";
    sandbox.scriptNextReply("POST", accounts, {.status = 500, .hold = true, .afterRoute = true});
    auto added = std::async(std::launch::async, [&] {
        return send(url(accounts), "POST", {kBearer}, R"({"currencyCode":"USD"})");
    });
    // The route runs before the hold: the account is there once its reply waits.
    ASSERT_TRUE(sandbox.waitForHeld(1, kPatience));
    EXPECT_EQ(send(url(accounts), "GET", {kBearer}).json().as_array().size(), 2u);
    EXPECT_EQ(added.wait_for(0s), std::future_status::timeout);

    sandbox.releaseHeld();
    const auto reply = added.get();
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.json().at("currencyCode"), "USD");
}

// Held with its route run on release, a request changes nothing until released, as a service
// acting late; once releaseHeld() returns the change is made.
TEST_F(SandboxTest, ARouteRunOnReleaseActsOnlyOnceReleased) {
    const std::string accounts = "digitalwallets/v1/profile/accounts";
    sandbox.scriptNextReply("POST", accounts, {.hold = true, .routeOnRelease = true});
    auto added = std::async(std::launch::async, [&] {
        return send(url(accounts), "POST", {kBearer}, R"({"currencyCode":"USD"})");
    });
    ASSERT_TRUE(sandbox.waitForHeld(1, kPatience));
    EXPECT_EQ(send(url(accounts), "GET", {kBearer}).json().as_array().size(), 1u);

    sandbox.releaseHeld();
    EXPECT_EQ(send(url(accounts), "GET", {kBearer}).json().as_array().size(), 2u);
    EXPECT_EQ(added.get().status, 201);
}

// Dropped after its route ran, a reply is lost with the change already made.
TEST_F(SandboxTest, AReplyDroppedAfterTheRouteRanIsLostWithTheChangeMade) {
    const std::string accounts = "digitalwallets/v1/profile/accounts";
    sandbox.scriptNextReply("POST", accounts, {.afterRoute = true, .dropConnection = true});
    const auto lost = send(url(accounts), "POST", {kBearer}, R"({"currencyCode":"USD"})");
    EXPECT_EQ(lost.code, CURLE_GOT_NOTHING);
    EXPECT_EQ(send(url(accounts), "GET", {kBearer}).json().as_array().size(), 2u);

    // Or replaced, as a gateway's error replaces it.
    sandbox.scriptNextReply("POST", accounts,
                            {.status = 502,
                             .body = "bad gateway",
                             .contentType = "text/plain",
                             .afterRoute = true,
                             .replaceRouteReply = true});
    const auto replaced = send(url(accounts), "POST", {kBearer}, R"({"currencyCode":"GBP"})");
    EXPECT_EQ(replaced.status, 502);
    EXPECT_EQ(replaced.body, "bad gateway");
    EXPECT_EQ(send(url(accounts), "GET", {kBearer}).json().as_array().size(), 3u);
}

// Events stored in order, as the kit posts them: the integration CompositionRoot_test.
TEST_F(SandboxTest, ErrorEventsWithoutANameAreRefused) {
    EXPECT_EQ(send(url(kErrorEvents), "POST", {}, R"({"message":"no name"})").status, 400);
    const auto named = boost::json::parse(R"({"eventName":"named","data":{"n":1}})");
    EXPECT_EQ(send(url(kErrorEvents), "POST", {}, boost::json::serialize(named)).status, 202);
    ASSERT_TRUE(sandbox.waitForEvents(1, kPatience));
    EXPECT_EQ(sandbox.events(), std::vector{named});
}

// What the kit sends is taken: the integration Deposit, Withdrawal, Transfer and
// CurrencyExchange tests. The payment domains share their required keys.
TEST_F(SandboxTest, PreviewsRefuseABodyWithoutTheirRequiredKeys) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"withdrawals", {"amount", "currencyCode", "deviceInfo"}},
        {"transfers", {"amount", "currencyCode", "recipient", "transferDetails", "deviceInfo"}},
        {"fxrate", {"sourceCurrency", "targetCurrency"}},
    };
    for (const auto& [path, required] : cases) {
        const auto refused =
            send(url(std::string("digitalwallets/v1/profile/") + path), "POST", {kBearer}, "{}");
        EXPECT_EQ(refused.status, 400) << path;
        const auto errors = errorOf(refused).at("fieldErrors").as_array();
        std::vector<std::string> fields;
        for (const auto& error : errors) {
            fields.emplace_back(error.at("field").as_string());
        }
        EXPECT_THAT(fields, ::testing::IsSupersetOf(required)) << path;
    }
}

// Every body that carries a device block names the profiling session by the service's key.
TEST_F(SandboxTest, DeviceBlocksWithoutTheSessionKeyAreRefused) {
    const char* paths[] = {"deposits", "withdrawals", "transfers",
                           "prepaid/cards/any-card/secure-details"};
    for (const auto* body : {R"({"deviceInfo":{"deviceSessionId":"fp","appType":"MOBILE_APP"}})",
                             R"({"deviceInfo":{"appType":"MOBILE_APP"}})"}) {
        for (const auto* path : paths) {
            const auto refused = send(url(std::string("digitalwallets/v1/profile/") + path), "POST",
                                      {kBearer}, body);
            ASSERT_EQ(refused.status, 400) << path << " " << body;
            const auto errors = errorOf(refused).at("fieldErrors").as_array();
            std::vector<std::string> fields;
            for (const auto& error : errors) {
                fields.emplace_back(error.at("field").as_string());
            }
            EXPECT_THAT(fields, ::testing::Contains("deviceInfo")) << path << " " << body;
        }
    }
}

TEST_F(SandboxTest, ADepositKeepsTheInstrumentAndPropertiesItsCreateCarries) {
    const auto deposits = url("digitalwallets/v1/profile/deposits");
    const auto id = send(deposits, "POST", {kBearer},
                         R"({"amount":900,"currencyCode":"EUR","paymentOption":"CARD",)"
                         R"("deviceInfo":{"threatMetrixSessionId":"fp-1"}})")
                        .json()
                        .at("id");
    const auto carried = boost::json::parse(
        R"({"paymentProperties":[{"key":"CARD_CVV","value":"123"}],"paymentInstrument":)"
        R"({"instrumentType":"CARD","pan":"4111","expiryDate":{"year":2030,"month":1}}})");
    const auto status = deposits + "/" + std::string(id.as_string()) + "/status";
    auto create = carried.as_object();
    create["status"] = "PENDING";
    send(status, "POST", {kBearer}, boost::json::serialize(create));
    send(status, "POST", {kBearer}, R"({"status":"PROCESSING"})");
    const auto read = send(deposits + "/" + std::string(id.as_string()), "GET", {kBearer}).json();
    EXPECT_EQ(read.at("status"), "COMPLETED");
    for (const auto& [key, value] : carried.as_object()) EXPECT_EQ(read.at(key), value) << key;
}

// The page sends the browser back with the session in the return address's query, where a
// host reads it, whatever query and fragment the address already has.
TEST_F(SandboxTest, InstrumentVerificationPageAddsTheSessionToTheReturnAddressesQuery) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://host.example/done", "https://host.example/done?sessionId={id}"},
        {"https://host.example/done?from=kit", "https://host.example/done?from=kit&sessionId={id}"},
        {"https://host.example/done#top", "https://host.example/done?sessionId={id}#top"},
        {"https://host.example/done?from=kit#top?x",
         "https://host.example/done?from=kit&sessionId={id}#top?x"},
    };
    for (const auto& [returnUrl, expected] : cases) {
        const auto session =
            send(url("digitalwallets/v1/profile/instrument-verifications"), "POST", {kBearer},
                 boost::json::serialize(
                     boost::json::object{{"returnUrl", returnUrl}, {"instrumentType", "CARD"}}))
                .json();
        const auto page = send(std::string(session.at("redirectUrl").as_string()));
        EXPECT_EQ(page.status, 302) << returnUrl;
        auto location = expected;
        location.replace(location.find("{id}"), 4, session.at("id").as_string());
        EXPECT_EQ(page.header("Location"), location) << returnUrl;
    }
}

TEST_F(SandboxTest, StopReleasesHeldAndDelayedReplies) {
    const auto ping = url(kPing);
    sandbox.scriptNextReply("GET", kPing, {.status = 202, .hold = true});
    sandbox.scriptNextReply("GET", kPing, {.status = 203, .delay = std::chrono::hours(1)});
    auto held = std::async(std::launch::async, [&] { return send(ping); });
    ASSERT_TRUE(sandbox.waitForRequests(1, kPatience));
    auto delayed = std::async(std::launch::async, [&] { return send(ping); });
    ASSERT_TRUE(sandbox.waitForRequests(2, kPatience));

    sandbox.stop();
    std::set<long> statuses{held.get().status, delayed.get().status};
    EXPECT_EQ(statuses, (std::set<long>{202, 203}));
    sandbox.stop();  // idempotent
}

// Sends `count` requests, every other one an error event, each numbered in its query (the
// event in its data too), over one kept-alive connection.
void drive(const Sandbox& sandbox, int count) {
    initializeCurl();
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION,
        +[](char*, size_t size, size_t count, void*) { return size * count; });
    for (int i = 0; i < count; ++i) {
        const bool event = i % 2 == 1;
        const auto url =
            sandbox.baseURL() + (event ? kErrorEvents : kPing) + "?n=" + std::to_string(i);
        const auto body = R"({"eventName":"e","data":{"n":)" + std::to_string(i) + "}}";
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        if (event) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
        ASSERT_EQ(curl_easy_perform(curl), CURLE_OK);
    }
    curl_easy_cleanup(curl);
}

// Which request or event of `drive` a record is.
std::string numberOf(const RecordedRequest& request) {
    return request.query;
}
std::string numberOf(const boost::json::value& event) {
    return "n=" + boost::json::serialize(event.at("data").at("n"));
}

template <class Record>
std::vector<std::string> numbersOf(const std::vector<Record>& records) {
    std::vector<std::string> numbers;
    for (const auto& record : records) numbers.push_back(numberOf(record));
    return numbers;
}

// From `first` to `last`, every `step`th number as `drive` writes it.
std::vector<std::string> numbers(int first, int last, int step) {
    std::vector<std::string> numbers;
    for (int n = first; n <= last; n += step) numbers.push_back("n=" + std::to_string(n));
    return numbers;
}

// However long the standalone program runs, it keeps the latest requests and events only;
// the counts the tests wait on still take in every one.
TEST(SandboxRecordTest, TheStandaloneKeepsABoundedWindowOfTheLatestRequestsAndEvents) {
    const auto options = SandboxOptions::standalone();
    ASSERT_TRUE(options.recordLimit);
    const int limit = static_cast<int>(*options.recordLimit);
    const int total = 5 * limit;
    Sandbox sandbox(options);
    sandbox.start();
    drive(sandbox, total);

    EXPECT_TRUE(sandbox.waitForRequests(total, kPatience));
    EXPECT_TRUE(sandbox.waitForEvents(total / 2, kPatience));
    const auto requests = sandbox.requests();
    const auto events = sandbox.events();
    ASSERT_EQ(requests.size(), *options.recordLimit);
    ASSERT_EQ(events.size(), *options.recordLimit);
    EXPECT_EQ(numbersOf(requests), numbers(total - limit, total - 1, 1));
    EXPECT_EQ(numbersOf(events), numbers(total - 2 * limit + 1, total - 1, 2));

    // A clear starts the count again.
    sandbox.clearRequests();
    EXPECT_FALSE(sandbox.waitForRequests(1, 0ms));
    drive(sandbox, 1);
    EXPECT_TRUE(sandbox.waitForRequests(1, kPatience));
    EXPECT_EQ(numbersOf(sandbox.requests()), numbers(0, 0, 1));
}

// The tests' sandbox keeps every request and event, past the standalone program's bound.
TEST(SandboxRecordTest, TheInProcessDefaultKeepsEveryRecord) {
    const int total = 2 * static_cast<int>(SandboxOptions::kStandaloneRecordLimit) + 2;
    Sandbox sandbox;
    sandbox.start();
    drive(sandbox, total);
    EXPECT_EQ(numbersOf(sandbox.requests()), numbers(0, total - 1, 1));
    EXPECT_EQ(numbersOf(sandbox.events()), numbers(1, total - 1, 2));
}

}  // namespace
}  // namespace corvend::sandbox
