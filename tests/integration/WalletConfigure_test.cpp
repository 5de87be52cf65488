// The set-up through the facade, against the sandbox's configuration route.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <concepts>
#include <latch>
#include <mutex>

#include "CorvendWallet/Money.hpp"
#include "CorvendWallet/Screens.hpp"
#include "CorvendWallet/facade/CompositionRoot.hpp"
#include "CorvendWallet/facade/CorvendWalletVersion.hpp"
#include "CorvendWallet/facade/Wallet.hpp"
#include "CorvendWallet/foundation/TaskOperationHandle.hpp"
#include "CorvendWallet/setup/DeviceFingerprintProviderError.hpp"
#include "CorvendWallet/setup/DeviceProfilingOperation.hpp"
#include "platform/async/CancellationError.hpp"
#include "platform/async/OneShot.hpp"
#include "tests/integration/SandboxTest.hpp"
#include "tests/integration/TestEndpoints.hpp"
#include "tests/support/FakeDeviceFingerprintProvider.hpp"
#include "tests/support/WalletErrorMatchers.hpp"

namespace corvend::integration {
namespace {

using model::ConfigurationError;
using model::ConfigurationResult;
using platform::MainQueue;

const std::string kConfigPath(kConfigurationPath);
const std::string kKitVersion = reinterpret_cast<const char*>(CorvendWalletVersionString);

class WalletConfigureTest : public SandboxTest {
  protected:
    WalletConfigureTest() : WalletConfigureTest(sandbox::SandboxOptions{}) {}
    explicit WalletConfigureTest(sandbox::SandboxOptions options)
        : SandboxTest(std::move(options)) {
        core = WalletCore::make({
            .unauthenticated = makeManager(),
            .userAuthenticated = makeManager(),
            .weaklyAuthenticated = makeManager(),
            .enqueuedHeaders = enqueuedHeaders,
            .deviceFingerprintProvider = fingerprint,
            .deviceFingerprintProviderConfigurator = fingerprint,
            .environmentProperties = environmentProvider,
            .environmentPropertiesConfigurator = environmentProvider,
            .eventsTrackingManager = nullptr,
        });
        wallet = Wallet::makeForTesting(core);
    }

    model::Configuration configuration() const {
        return {"sandbox-config-token", sandbox.baseURL()};
    }

    ConfigurationResult configure() {
        return inTask([&] { return wallet->configure(configuration()); });
    }

    std::optional<ConfigurationError> configureFailure(const model::Configuration& configuration) {
        return failureOf([&] { inTask([&] { return wallet->configure(configuration); }); })
            .as<ConfigurationError>();
    }

    std::optional<std::string> userAuthorization() {
        sandbox.clearRequests();
        core->networkManagers().userAuthenticated->request(jsonGetEndpoint<Ping>(kPingPath));
        return sandbox.requests().at(0).header("Authorization");
    }

    // Fails as profiling does when told to.
    const std::shared_ptr<testing::FakeDeviceFingerprintProvider> fingerprint =
        std::make_shared<testing::FakeDeviceFingerprintProvider>(
            "fp-1", [] { throw DeviceFingerprintProviderError::unknown(); });
    const std::shared_ptr<WalletEnvironmentProvider> environmentProvider =
        WalletEnvironmentProvider::make(kitInfoDictionary());
    std::shared_ptr<WalletCore> core;
    std::shared_ptr<Wallet> wallet;
};

TEST_F(WalletConfigureTest, SucceedsWithTheKitHeadersAndTheConfigurationToken) {
    EXPECT_EQ(configure().digitalFingerprint, "fp-1");

    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const std::string platformText = std::string(system.sysname) + " " + system.release;
    const auto request = sandbox.requests().at(0);
    EXPECT_EQ(request.target, "/" + kConfigPath);
    const std::map<std::string, std::string> kitHeaders = {
        {"Corvend-Wallet-Version", "iOS-" + kKitVersion},
        {"Corvend-Wallet-Platform", platformText},
        {"User-Agent", "CorvendWalletiOS/" + kKitVersion + " (" + platformText + "; Mobile)"},
        {"Authorization", "Bearer sandbox-config-token"},
    };
    for (const auto& [name, value] : kitHeaders) {
        EXPECT_EQ(request.headerCount(name), 1u) << name;
        EXPECT_EQ(request.header(name), value);
    }
    EXPECT_TRUE(Appearance::isApplied());

    ASSERT_EQ(fingerprint->configurations.size(), 1u);
    EXPECT_EQ(fingerprint->configurations[0].organizationID, "sandbox-org");
    EXPECT_EQ(fingerprint->configurations[0].sessionExpiry, 3600.0);
}

class HttpsWalletConfigureTest : public WalletConfigureTest {
  protected:
    HttpsWalletConfigureTest() : WalletConfigureTest(httpsOptions()) {}
};

TEST_F(HttpsWalletConfigureTest, SetsUpOverTLSAndTheUsersManagerSendsItsTokenThere) {
    ASSERT_TRUE(configuration().baseURL.starts_with("https://"));
    EXPECT_EQ(configure().digitalFingerprint, "fp-1");
    EXPECT_EQ(sandbox.requests().at(0).header("Authorization"), "Bearer sandbox-config-token");
    wallet->authenticate({.accessToken = "tls-token"});
    EXPECT_EQ(userAuthorization(), "Bearer tls-token");
}

// A server certificate the kit does not trust fails a host's first call, configure, with the
// set-up's transport code, its text naming the trust failure; nothing is sent.
class UntrustedHttpsWalletConfigureTest : public WalletConfigureTest {
  protected:
    UntrustedHttpsWalletConfigureTest() : WalletConfigureTest(httpsOptions("untrusted-server")) {}
};

TEST_F(UntrustedHttpsWalletConfigureTest, FailsWithC0100NamingTheTrustFailure) {
    const auto error = configureFailure(configuration());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), "C0100");
    EXPECT_THAT(error->message(), ::testing::HasSubstr("certificate is not trusted"))
        << error->message();
    EXPECT_TRUE(sandbox.requests().empty());
}

TEST_F(WalletConfigureTest, AHostsAppearanceSurvivesTheSetUpAndTheLatestWins) {
    Wallet::Appearance host;
    wallet->setAppearance(host);
    configure();
    const auto installed = [] {
        return Wallet::Theme::defaultTheme()->colorPalette().labelColor.primary.onBase;
    };
    EXPECT_EQ(installed(), host.colors.text.primary);

    Wallet::Appearance later;
    wallet->setAppearance(later);
    configure();
    EXPECT_EQ(installed(), later.colors.text.primary);
}

TEST_F(WalletConfigureTest, SessionExpiryIsTruncatedToWholeSeconds) {
    const std::pair<std::string, std::optional<double>> rows[] = {
        {R"(,"sessionExpiry":1999)", 1.0}, {R"(,"sessionExpiry":-1500)", -1.0}, {"", {}}};
    for (const auto& [expiry, seconds] : rows) {
        sandbox.scriptNextReply(
            "GET", kConfigPath,
            {.body =
                 R"({"deviceScreening":{"organizationId":"o","screenHost":"h")" + expiry + "}}"});
        configure();
        EXPECT_EQ(fingerprint->configurations.back().sessionExpiry, seconds) << expiry;
    }
}

TEST_F(WalletConfigureTest, FailuresMapToConfigurationErrors) {
    struct Row {
        sandbox::ScriptedReply reply;
        std::string message;
        std::string code;
    };
    const Row rows[] = {
        {{.status = 401}, "Invalid configuration token", "C0003"},
        {{.status = 503}, "Service unavailable", "C0503"},
        {{.status = 500}, "Internal error", "I0500"},
        {{.status = 400, .body = R"({"error":{"code":"CFG1","message":"Unknown token"}})"},
         "Unknown token",
         "CFG1"},
    };
    for (const auto& row : rows) {
        sandbox.clearRequests();
        sandbox.scriptNextReply("GET", kConfigPath, row.reply);
        const auto error = configureFailure(configuration());
        EXPECT_EQ(error, ConfigurationError(row.message, row.code,
                                            sandbox.requests().at(0).correlationId));
    }

    // Twice: a read whose kept connection closed before any reply goes once more on a new one.
    sandbox.scriptNextReply("GET", kConfigPath, {.dropConnection = true});
    sandbox.scriptNextReply("GET", kConfigPath, {.dropConnection = true});
    const auto transport = configureFailure(configuration());
    ASSERT_TRUE(transport);
    EXPECT_EQ(transport->code(), "C0100");
    EXPECT_FALSE(transport->message().empty());
    EXPECT_FALSE(transport->errorID().has_value());

    fingerprint->fail = true;
    EXPECT_EQ(configureFailure(configuration()),
              ConfigurationError("Device fingerprint error", "C0002"));
}

TEST_F(WalletConfigureTest, InvalidBaseURLChangesNothing) {
    for (const std::string baseURL :
         {"not a url", "ftp://files.example/", "https://api.example/v1", "https://api.example/?v=1",
          "https://api.example?v=1", "https://api.example/#top"}) {
        EXPECT_EQ(configureFailure({"token", baseURL}),
                  ConfigurationError("Invalid base URL", "C0001"))
            << baseURL;
    }
    EXPECT_TRUE(sandbox.requests().empty());
    EXPECT_THAT(
        [&] {
            core->networkManagers().userAuthenticated->request(jsonGetEndpoint<Ping>(kPingPath));
        },
        testing::ThrowsWalletError(model::WalletError::notConfigured()));
}

TEST_F(WalletConfigureTest, ABaseURLWithAnEmptyPathIsTakenAsItsSlashForm) {
    std::string origin = sandbox.baseURL();
    ASSERT_TRUE(origin.ends_with('/'));
    origin.pop_back();
    EXPECT_EQ(inTask([&] {
                  return wallet->configure({"sandbox-config-token", origin});
              }).digitalFingerprint,
              "fp-1");
    sandbox.clearRequests();
    core->networkManagers().userAuthenticated->request(jsonGetEndpoint<Ping>(kPingPath));
    EXPECT_EQ(sandbox.requests().at(0).target, "/" + std::string(kPingPath));
}

TEST_F(WalletConfigureTest, TokenBeforeConfigureIsDroppedAndEveryConfigureClearsIt) {
    wallet->authenticate({"early"});
    configure();
    EXPECT_FALSE(userAuthorization().has_value());

    wallet->authenticate({"customer"});
    EXPECT_EQ(userAuthorization(), "Bearer customer");

    configure();
    EXPECT_FALSE(userAuthorization().has_value());

    wallet->authenticate({"customer"});
    EXPECT_EQ(configureFailure({"t", sandbox.baseURL() + "api"}),
              ConfigurationError("Invalid base URL", "C0001"));
    EXPECT_FALSE(userAuthorization().has_value()) << "a refused configure kept the token";
}

TEST_F(WalletConfigureTest, CompletionFormDeliversResultOrErrorOnTheMainQueue) {
    std::optional<std::expected<ConfigurationResult, ConfigurationError>> outcome;
    wallet->configure(configuration(), [&](auto result) { outcome = result; });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return outcome.has_value(); }, kDeadline));
    EXPECT_EQ(outcome->value().digitalFingerprint, "fp-1");

    outcome.reset();
    wallet->configure({"t", "bad"}, [&](auto result) { outcome = result; });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return outcome.has_value(); }, kDeadline));
    EXPECT_EQ(outcome->error().code(), "C0001");
}

TEST_F(WalletConfigureTest, CancelDuringTheConfigurationRequestCallsNoCompletion) {
    sandbox.scriptNextReply("GET", kConfigPath, {.hold = true});
    bool called = false;
    auto handle = wallet->configure(configuration(), [&](auto) { called = true; });
    // The set-up's main-queue steps need a driver before the request goes out.
    ASSERT_TRUE(
        MainQueue::shared().runUntil([&] { return !sandbox.requests().empty(); }, kDeadline));
    handle->cancel();
    const auto task = std::dynamic_pointer_cast<TaskOperationHandle>(handle)->task();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return task.isFinished(); }, kDeadline));
    MainQueue::shared().drain();
    EXPECT_FALSE(called);
}

// A host reads every failure by the facade's names: the transport's error passes through a
// service call unchanged, as Wallet::URLError, in both forms.
TEST_F(WalletConfigureTest, AStoppedServiceReachesTheHostAsTheFacadesURLError) {
    configure();
    wallet->authenticate({"customer"});
    sandbox.stop();

    std::optional<Wallet::URLError> reported;
    bool done = false;
    wallet->depositService()->getAll(std::nullopt, [&](auto result) {
        reported = errorAs<Wallet::URLError>(result);
        done = true;
    });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return done; }, kDeadline));
    EXPECT_TRUE(reported.has_value());
    EXPECT_THROW(inTask([&] { return wallet->depositService()->getAll(std::nullopt); }),
                 Wallet::URLError);
}

// A host that re-configures as its settings change may have two configurations in flight, one
// against the sandbox and one against a port where nothing listens: each reports its own
// outcome, and the kit is left as the one issued last leaves it.
class OverlappingConfigurationsTest : public WalletConfigureTest {
  protected:
    static constexpr int kRuns = 40;
    using Outcome = std::expected<ConfigurationResult, ConfigurationError>;

    void expectOwnOutcome(const model::Configuration& configuration, const Outcome& outcome) {
        if (configuration.baseURL == good.baseURL) {
            EXPECT_TRUE(outcome.has_value()) << outcome.error().errorDescription();
            return;
        }
        ASSERT_FALSE(outcome.has_value()) << "the unreachable configuration succeeded";
        EXPECT_EQ(outcome.error().code(), "C0100");
        EXPECT_THAT(outcome.error().message(), ::testing::HasSubstr("port 1"));
    }

    // Whether every manager now sends to the sandbox (the weakly authenticated one with the good
    // configuration's token) rather than to the unreachable port; nothing when they disagree.
    std::optional<bool> sendsToTheSandbox() {
        const auto& managers = core->networkManagers();
        std::optional<bool> reached;
        for (const auto& manager :
             {managers.unauthenticated, managers.userAuthenticated, managers.weaklyAuthenticated}) {
            sandbox.clearRequests();
            const bool sent = captureResult([&] {
                                  return manager->request(jsonGetEndpoint<Ping>(kPingPath));
                              }).has_value();
            if (reached.value_or(sent) != sent) return std::nullopt;
            reached = sent;
        }
        if (*reached) {
            EXPECT_EQ(sandbox.requests().at(0).header("Authorization"),
                      "Bearer " + good.configToken);
        }
        return reached;
    }

    // The blocking form on the calling thread, its failure as the completion form reports it.
    Outcome blockingOutcome(const model::Configuration& configuration) {
        auto outcome = captureResult([&] { return wallet->configure(configuration); });
        if (outcome) return *outcome;
        return std::unexpected(configurationError(outcome.error().exception()));
    }

    // Issues `configuration` in the completion form, or in the blocking form in a task added to
    // `tasks`; `report` gets the outcome on the main queue, and whether `released` was set when
    // the call ended.
    void issue(const model::Configuration& configuration, bool blocking,
               const std::atomic<bool>& released, std::vector<platform::Task<void>>& tasks,
               std::function<void(Outcome, bool)> report) {
        if (!blocking) {
            wallet->configure(configuration, [&released, report](Outcome outcome) {
                report(std::move(outcome), released.load());
            });
            return;
        }
        tasks.push_back(platform::Task<void>::detached([this, configuration, &released, report] {
            auto outcome = blockingOutcome(configuration);
            MainQueue::shared().async([report, outcome, afterRelease = released.load()] {
                report(outcome, afterRelease);
            });
        }));
    }

    // Issues `first` and `second` back to back in the completion form, on the main thread.
    void expectBackToBackCompletionsEachTheirOwn(const model::Configuration& first,
                                                 const model::Configuration& second) {
        for (int run = 0; run < kRuns && !HasFailure(); ++run) {
            SCOPED_TRACE(first.configToken + " then " + second.configToken + ", run " +
                         std::to_string(run));
            std::optional<Outcome> firstOutcome;
            std::optional<Outcome> secondOutcome;
            wallet->configure(first, [&](auto outcome) { firstOutcome = outcome; });
            wallet->configure(second, [&](auto outcome) { secondOutcome = outcome; });
            ASSERT_TRUE(MainQueue::shared().runUntil([&] { return firstOutcome && secondOutcome; },
                                                     kDeadline));
            expectOwnOutcome(first, *firstOutcome);
            expectOwnOutcome(second, *secondOutcome);
            EXPECT_EQ(sendsToTheSandbox(), second.baseURL == good.baseURL);
        }
    }

    const model::Configuration good{"sandbox-config-token", sandbox.baseURL()};
    const model::Configuration unreachable{"unreachable-config-token", "http://127.0.0.1:1/"};
};

TEST_F(OverlappingConfigurationsTest, BlockingFormsOnTwoThreadsEachReportTheirOwn) {
    for (int run = 0; run < kRuns && !HasFailure(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::latch bothStarted(2);
        std::atomic<int> ended = 0;
        const auto configureInTask = [&](const model::Configuration& configuration) {
            return platform::Task<Outcome>::detached([&]() -> Outcome {
                bothStarted.arrive_and_wait();
                auto outcome = blockingOutcome(configuration);
                ended.fetch_add(1);
                MainQueue::shared().async([] {});  // the test's loop looks again at once
                return outcome;
            });
        };
        const auto goodTask = configureInTask(good);
        const auto unreachableTask = configureInTask(unreachable);
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return ended == 2; }, kDeadline));
        expectOwnOutcome(good, goodTask.value());
        expectOwnOutcome(unreachable, unreachableTask.value());
        EXPECT_TRUE(sendsToTheSandbox().has_value()) << "the managers were left configured apart";
    }
}

TEST_F(OverlappingConfigurationsTest, CompletionFormsIssuedBackToBackEachReportTheirOwn) {
    expectBackToBackCompletionsEachTheirOwn(good, unreachable);
    expectBackToBackCompletionsEachTheirOwn(unreachable, good);
}

// A configuration refused at once ("C0001") waits for its turn: issued while an earlier one
// waits for its reply, it ends only after that one, whatever its outcome, in either form, so a
// host that authenticates once the last has reported keeps its customer signed in.
TEST_F(OverlappingConfigurationsTest, ARefusedConfigurationEndsAfterAnEarlierOneInEitherForm) {
    struct Row {
        std::string outcome;
        std::vector<sandbox::ScriptedReply> replies;
    };
    const Row rows[] = {
        {"ok", {{.hold = true, .afterRoute = true}}},
        {"C0003", {{.status = 401, .hold = true}}},
        {"C0503", {{.status = 503, .hold = true}}},
        // Twice: a read whose kept connection closed goes once more on a new one.
        {"C0100", {{.hold = true, .dropConnection = true}, {.dropConnection = true}}},
    };
    const model::Configuration refused{"refused-config-token", good.baseURL + "api"};
    configure();
    for (const bool blocking : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(blocking ? "blocking" : "completion") + " form after " +
                         row.outcome);
            for (const auto& reply : row.replies) {
                sandbox.scriptNextReply("GET", kConfigPath, reply);
            }
            std::atomic<bool> released = false;
            std::vector<platform::Task<void>> tasks;
            std::optional<Outcome> first;
            std::optional<Outcome> second;
            issue(good, blocking, released, tasks, [&](Outcome outcome, bool) { first = outcome; });
            ASSERT_TRUE(MainQueue::shared().runUntil(
                [&] { return sandbox.waitForHeld(1, std::chrono::milliseconds(0)); }, kDeadline));
            issue(refused, blocking, released, tasks, [&](Outcome outcome, bool afterRelease) {
                EXPECT_TRUE(afterRelease) << "ended while the earlier one waited for its reply";
                if (!blocking) {
                    EXPECT_TRUE(first.has_value()) << "reported ahead of the earlier one";
                }
                second = outcome;
                wallet->authenticate({"customer"});
            });
            released = true;
            sandbox.releaseHeld();
            ASSERT_TRUE(MainQueue::shared().runUntil([&] { return first && second; }, kDeadline));
            EXPECT_EQ(first->has_value() ? "ok" : first->error().code(), row.outcome);
            EXPECT_EQ(second->error().code(), "C0001");
            EXPECT_EQ(userAuthorization(), "Bearer customer");
        }
    }
}

// A blocking configure on the process's first thread before anything ever drove the main queue
// throws std::logic_error at once, whatever its base URL, also while an earlier completion-form
// configure waits for that queue. Each row runs in a fresh process (a death test's), where
// nothing has driven the queue; its alarm only ends a hung one.
TEST(FirstThreadConfigureTest, ABlockingConfigureBeforeTheQueueWasDrivenThrowsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static constexpr const char* kGood = "http://127.0.0.1:1/";
    for (const bool earlierPending : {false, true}) {
        for (const std::string baseURL : {kGood, "http://127.0.0.1:1/api"}) {
            SCOPED_TRACE(baseURL + (earlierPending ? " after a pending configure" : ""));
            EXPECT_EXIT(
                {
                    ::alarm(std::chrono::duration_cast<std::chrono::seconds>(kDeadline).count());
                    auto& wallet = Wallet::instance();
                    if (earlierPending) wallet.configure({"earlier", kGood}, [](auto) {});
                    try {
                        wallet.configure({"blocking", baseURL});
                    } catch (const std::logic_error& error) {
                        if (std::string_view(error.what()).contains("main queue")) std::_Exit(0);
                    } catch (...) {
                    }
                    std::_Exit(1);
                },
                ::testing::ExitedWithCode(0), "");
        }
    }
}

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

using WalletProfilingTest = SandboxTest;

TEST_F(WalletProfilingTest, CancelWhileProfilingEndsTheWaitAndTheRun) {
    auto profiler = std::make_shared<SilentProfiler>();
    auto core = makeWalletCore(
        {.profilingProvider = [profiler] { return profiler; }, .info = kitInfoDictionary()});
    auto task = platform::Task<ConfigurationResult>::detached([&] {
        return core->configure({"sandbox-config-token", sandbox.baseURL()});
    });
    // The main-queue steps need a driver until profiling has started.
    ASSERT_TRUE(
        MainQueue::shared().runUntil([&] { return profiler->started.isSettled(); }, kDeadline));
    task.cancel();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return task.isFinished(); }, kDeadline));
    EXPECT_THROW(task.value(), platform::CancellationError);
    EXPECT_TRUE(profiler->cancelled.load());
}

// A configuration is only handed to configure; nothing compares two of them.
static_assert(!std::equality_comparable<model::Configuration>);

TEST(ConfigurationTest, EachAPIEnvironmentHasAnHttpsBaseURLOfItsOwnEndingInASlash) {
    const auto production = model::Configuration("t", model::APIEnvironment::production).baseURL;
    const auto test = model::Configuration("t", model::APIEnvironment::test).baseURL;
    EXPECT_NE(production, test);
    for (const auto& url : {production, test}) {
        EXPECT_TRUE(url.starts_with("https://") && url.ends_with("/")) << url;
    }
}

}  // namespace
}  // namespace corvend::integration
