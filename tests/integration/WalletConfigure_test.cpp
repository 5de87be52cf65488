#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <atomic>

#include "CorvendWallet/core/CompositionRoot.hpp"
#include "CorvendWallet/core/CorvendWalletVersion.hpp"
#include "CorvendWallet/core/setup/DeviceFingerprintProviderError.hpp"
#include "CorvendWallet/core/setup/DeviceProfilingOperation.hpp"
#include "CorvendWallet/core/Wallet.hpp"
#include "CorvendWallet/networking/SessionManager.hpp"
#include "platform/async/CancellationError.hpp"
#include "platform/async/MainQueue.hpp"
#include "platform/async/OneShot.hpp"
#include "platform/async/Task.hpp"
#include "sandbox/Sandbox.hpp"
#include "tests/integration/TestEndpoints.hpp"

namespace corvend {
namespace {

using model::ConfigurationError;
using model::ConfigurationResult;
using platform::MainQueue;
using namespace std::chrono_literals;

constexpr const char* kConfigPath = "digitalwallets/v1/auth/configurations";

// Records its configuration and answers with a scripted fingerprint or failure.
class FakeFingerprint final : public DeviceFingerprintProvider,
                              public DeviceFingerprintProviderConfigurable {
  public:
    std::string fingerprint() override {
        if (fails) throw DeviceFingerprintProviderError::unknown();
        return "fp-1";
    }
    void configure(const DeviceFingerprintProviderConfiguration& configuration) override {
        std::lock_guard lock(mutex);
        configurations.push_back(configuration);
    }
    std::mutex mutex;
    std::vector<DeviceFingerprintProviderConfiguration> configurations;
    std::atomic<bool> fails{false};
};

// A profiler whose runs never report: only a cancel ends the wait for them.
class SilentProfiler final : public DeviceProfilingWrapper {
  public:
    void configure(const Dictionary&) override {}
    std::shared_ptr<WalletOperationHandle> profileDevice(Callback) override {
        started.resolve();
        return std::make_shared<DeviceProfilingOperation>([this] { cancelled = true; });
    }
    platform::OneShot<void> started;
    std::atomic<bool> cancelled{false};
};

Endpoint<integration::Ping> ping() {
    return integration::getEndpoint<integration::Ping>(integration::kPingPath);
}

// Runs `fn` in a task while this thread drives the main queue, as a host would.
template <class F>
auto inTask(F fn) {
    using T = std::invoke_result_t<F>;
    auto task = platform::Task<T>::detached(std::move(fn));
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return task.isFinished(); }, 30s));
    return task.value();
}

class WalletConfigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox.start();
        auto headers = std::make_shared<EnqueuedHeadersProvider>();
        const auto manager = [&] {
            return NetworkManager::make(
                std::make_shared<SessionManager>(platform::URLSession::make()), headers);
        };
        core = WalletCore::make({
            .unauthenticated = manager(),
            .userAuthenticated = manager(),
            .weaklyAuthenticated = manager(),
            .enqueuedHeaders = headers,
            .deviceFingerprintProvider = fingerprint,
            .deviceFingerprintProviderConfigurator = fingerprint,
            .environmentProperties = environment,
            .environmentPropertiesConfigurator = environment,
            .eventsTrackingManager = nullptr,
        });
        wallet = Wallet::make(core);
    }

    model::Configuration configuration(std::string token = "sandbox-config-token") {
        return {std::move(token), sandbox.baseURL()};
    }

    ConfigurationError configureFailure(const model::Configuration& configuration) {
        try {
            inTask([&] { return wallet->configure(configuration); });
        } catch (const ConfigurationError& error) {
            return error;
        }
        ADD_FAILURE() << "configure succeeded";
        return {"", ""};
    }

    std::optional<std::string> userAuthorization() {
        sandbox.clearRequests();
        inTask([&] { return core->networkManagers().userAuthenticated->request(ping()); });
        return sandbox.requests().at(0).header("Authorization");
    }

    sandbox::Sandbox sandbox;
    std::shared_ptr<FakeFingerprint> fingerprint = std::make_shared<FakeFingerprint>();
    std::shared_ptr<WalletEnvironmentProvider> environment =
        WalletEnvironmentProvider::make(kitInfoDictionary());
    std::shared_ptr<WalletCore> core;
    std::shared_ptr<Wallet> wallet;
};

TEST_F(WalletConfigureTest, SucceedsWithTheKitHeadersAndTheConfigurationToken) {
    const auto result = inTask([&] { return wallet->configure(configuration()); });
    EXPECT_EQ(result.digitalFingerprint, "fp-1");

    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const std::string platformText = std::string(system.sysname) + " " + system.release;
    const std::string version = reinterpret_cast<const char*>(CorvendWalletVersionString);
    const auto request = sandbox.requests().at(0);
    EXPECT_EQ(request.target, "/digitalwallets/v1/auth/configurations");
    EXPECT_EQ(request.header("Corvend-Wallet-Version"), "iOS-" + version);
    EXPECT_EQ(request.header("Corvend-Wallet-Platform"), platformText);
    EXPECT_EQ(request.header("User-Agent"),
              "CorvendWalletiOS/" + version + " (" + platformText + "; Mobile)");
    EXPECT_EQ(request.header("Authorization"), "Bearer sandbox-config-token");
    EXPECT_EQ(wallet->version(), version);
    EXPECT_TRUE(Appearance::isApplied());

    ASSERT_EQ(fingerprint->configurations.size(), 1u);
    const auto& screening = fingerprint->configurations[0];
    EXPECT_EQ(screening.organizationID, "sandbox-org");
    EXPECT_EQ(screening.sessionExpiry, 3600.0);
}

TEST_F(WalletConfigureTest, SessionExpiryIsTruncatedToWholeSeconds) {
    struct Row {
        std::string expiry;  // JSON text, or empty for none
        std::optional<double> seconds;
    };
    for (const auto& row :
         std::vector<Row>{{"1999", 1.0}, {"999", 0.0}, {"-1500", -1.0}, {"", {}}}) {
        const std::string expiry = row.expiry.empty() ? "" : R"(,"sessionExpiry":)" + row.expiry;
        sandbox.scriptNextReply(
            "GET", kConfigPath,
            {.body =
                 R"({"deviceScreening":{"organizationId":"o","screenHost":"h")" + expiry + "}}"});
        inTask([&] { return wallet->configure(configuration()); });
        EXPECT_EQ(fingerprint->configurations.back().sessionExpiry, row.seconds) << row.expiry;
    }
}

TEST_F(WalletConfigureTest, FailuresMapToConfigurationErrors) {
    struct Row {
        sandbox::ScriptedReply reply;
        std::string message;
        std::string code;
        bool carriesCorrelation;
    };
    const std::vector<Row> rows = {
        {{.status = 401}, "Invalid configuration token", "C0003", true},
        {{.status = 503}, "Service unavailable", "C0503", true},
        {{.status = 500}, "Internal error", "I0500", true},
        {{.status = 403}, "Internal error", "I0403", true},
        {{.status = 400, .body = R"({"error":{"code":"CFG1","message":"Unknown token"}})"},
         "Unknown token",
         "CFG1",
         true},
        {{.status = 409, .body = R"({"error":{"code":"CFG2"}})"}, "CFG2", "CFG2", true},
        {{.status = 200, .body = "{}"}, "Internal error", "I0005", true},
        {{.status = 200, .body = R"({"deviceScreening":{"screenHost":"h"}})"},
         "Internal error",
         "I0005",
         true},
    };
    for (const auto& row : rows) {
        sandbox.clearRequests();
        sandbox.scriptNextReply("GET", kConfigPath, row.reply);
        const auto error = configureFailure(configuration());
        EXPECT_EQ(error.message(), row.message) << row.code;
        EXPECT_EQ(error.code(), row.code);
        EXPECT_EQ(error.errorID(), sandbox.requests().at(0).correlationId) << row.code;
    }

    sandbox.scriptNextReply("GET", kConfigPath, {.dropConnection = true});
    const auto transport = configureFailure(configuration());
    EXPECT_EQ(transport.code(), "C0100");
    EXPECT_FALSE(transport.message().empty());
    EXPECT_FALSE(transport.errorID().has_value());

    fingerprint->fails = true;
    EXPECT_EQ(configureFailure(configuration()),
              ConfigurationError("Device fingerprint error", "C0002"));
}

TEST_F(WalletConfigureTest, InvalidBaseURLChangesNothing) {
    for (const std::string baseURL :
         {"", "not a url", "ftp://files.example/", "https://api.example/v1", "/relative/",
          "https:///", "https://api.example/?x=1"}) {
        EXPECT_EQ(configureFailure({"token", baseURL}),
                  ConfigurationError("Invalid base URL", "C0001"))
            << baseURL;
    }
    EXPECT_TRUE(sandbox.requests().empty());
    try {
        inTask([&] { return core->networkManagers().userAuthenticated->request(ping()); });
        FAIL();
    } catch (const model::WalletError& error) {
        EXPECT_EQ(error, model::WalletError::notConfigured());
    }
}

TEST_F(WalletConfigureTest, TokenBeforeConfigureIsDroppedAndEveryConfigureClearsIt) {
    wallet->authenticate({"early"});
    inTask([&] { return wallet->configure(configuration()); });
    EXPECT_FALSE(userAuthorization().has_value());

    wallet->authenticate({"customer"});
    EXPECT_EQ(userAuthorization(), "Bearer customer");

    inTask([&] { return wallet->configure(configuration()); });
    EXPECT_FALSE(userAuthorization().has_value());
}

TEST_F(WalletConfigureTest, CompletionFormDeliversResultOrErrorOnTheMainQueue) {
    std::optional<std::expected<ConfigurationResult, ConfigurationError>> outcome;
    auto handle = wallet->configure(configuration(), [&](auto result) { outcome = result; });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return outcome.has_value(); }, 30s));
    EXPECT_EQ(outcome->value().digitalFingerprint, "fp-1");

    outcome.reset();
    wallet->configure({"t", "bad"}, [&](auto result) { outcome = result; });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return outcome.has_value(); }, 30s));
    EXPECT_EQ(outcome->error().code(), "C0001");
}

TEST_F(WalletConfigureTest, CancelDuringTheConfigurationRequestCallsNoCompletion) {
    sandbox.scriptNextReply("GET", kConfigPath, {.hold = true});
    bool called = false;
    auto handle = wallet->configure(configuration(), [&](auto) { called = true; });
    // The set-up's main-queue steps need a driver before the request goes out.
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return !sandbox.requests().empty(); }, 30s));
    handle->cancel();
    const auto task = std::dynamic_pointer_cast<TaskOperationHandle>(handle)->task();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return task.isFinished(); }, 30s));
    MainQueue::shared().drain();
    EXPECT_FALSE(called);
    sandbox.releaseHeld();
}

TEST(WalletConfigureFingerprintTest, CancelWhileProfilingEndsTheWaitAndTheRun) {
    sandbox::Sandbox sandbox;
    sandbox.start();
    auto profiler = std::make_shared<SilentProfiler>();
    auto core = makeWalletCore(
        {.profilingProvider = [profiler] { return profiler; }, .info = kitInfoDictionary()});
    auto task = platform::Task<ConfigurationResult>::detached([&] {
        return core->configure({"sandbox-config-token", sandbox.baseURL()});
    });
    // The main-queue steps need a driver until profiling has started.
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return profiler->started.isSettled(); }, 30s));
    task.cancel();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return task.isFinished(); }, 30s));
    EXPECT_THROW(task.value(), platform::CancellationError);
    EXPECT_TRUE(profiler->cancelled.load());
}

TEST(WalletInstanceTest, OneSharedFacadeWithTheKitsVersion) {
    auto& first = Wallet::instance();
    auto& second = Wallet::instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.version(), reinterpret_cast<const char*>(CorvendWalletVersionString));
    EXPECT_EQ(model::Configuration("t", model::APIEnvironment::production).baseURL,
              "https://api.corvend.example/");
    EXPECT_EQ(model::Configuration("t", model::APIEnvironment::test).baseURL,
              "https://api.test.corvend.example/");
}

}  // namespace
}  // namespace corvend
