// The estimates of a worker's start, given the starts and times they mean:
// each start moves its estimate a quarter of the way up or half the way
// down, a slow start after a long sleep is not counted, and with the choice of WakeChoice.h an estimate
// raised by slow starts is measured again until the workers take part.

#include <gtest/gtest.h>

#include <host/StartEstimates.h>
#include <host/WakeChoice.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace VexelTest {
namespace {

using namespace VexelHost;

const auto byName = [](const auto& info) { return std::string(info.param.name); };

constexpr int64_t us = 1000;
constexpr int64_t ms = 1000 * us;

struct Start
{
    bool slept;
    int64_t late, sleptFor;
};

struct EstimateCase
{
    const char* name;
    std::vector<Start> starts;
    int64_t watching, sleeping;
};

Start watched(int64_t late) { return {false, late, 0}; }
Start afterSleep(int64_t late, int64_t sleptFor) { return {true, late, sleptFor}; }

const EstimateCase estimateCases[] = {
    {"guessesBeforeAnyStart", {}, 1 * us, 30 * us},
    {"aQuarterOfTheWayToALaterStart", {afterSleep(70 * us, 1 * ms)}, 1 * us, 40 * us},
    {"halfTheWayToAnEarlierStart", {afterSleep(10 * us, 1 * ms)}, 1 * us, 20 * us},
    {"watchingApart", {watched(5 * us)}, 2 * us, 30 * us},
    {"startBeforeTheAnnouncementNotCounted", {afterSleep(-5 * us, 1 * ms), watched(-1)}, 1 * us, 30 * us},
    {"slowStartOutweighedByTheFastOnesAfterIt",
     {afterSleep(2030 * us, 1 * ms), afterSleep(30 * us, 1 * ms), afterSleep(30 * us, 1 * ms),
      afterSleep(30 * us, 1 * ms), afterSleep(30 * us, 1 * ms)},
     1 * us, 61250},
    // After a long sleep a start counts only where it is faster.
    {"slowStartAfterLongSleepNotCounted", {afterSleep(5 * ms, 300 * ms)}, 1 * us, 30 * us},
    {"fastStartAfterLongSleepCounted", {afterSleep(10 * us, 300 * ms)}, 1 * us, 20 * us},
    {"slowStartAfterShortSleepCounted", {afterSleep(5030 * us, 19 * ms)}, 1 * us, 1280 * us},
};

class Estimates : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(Estimates, FollowTheStartsSeen)
{
    const EstimateCase& c = GetParam();
    StartEstimates estimates;
    for (const Start& start : c.starts)
    {
        if (start.slept)
            estimates.noteSleepingStart(start.late, start.sleptFor);
        else
            estimates.noteWatchingStart(start.late);
    }
    EXPECT_EQ(estimates.watching(), c.watching);
    EXPECT_EQ(estimates.sleeping(), c.sleeping);
}

INSTANTIATE_TEST_SUITE_P(Table, Estimates, ::testing::ValuesIn(estimateCases), byName);

TEST(Estimates, ProbeIsDueOnceNoRangeWasAnnouncedForTheProbePeriod)
{
    StartEstimates estimates;
    const int64_t period = std::chrono::nanoseconds(StartEstimates::probePeriod).count();
    EXPECT_TRUE(estimates.probeDue(0));
    estimates.noteAnnounced(10 * ms);
    EXPECT_FALSE(estimates.probeDue(10 * ms + period - 1));
    EXPECT_TRUE(estimates.probeDue(10 * ms + period));
    EXPECT_EQ(estimates.noteAnnounced(10 * ms + 3 * period), 3 * period);
}

// A program that calls a range of 240 us of work every 700 us on a pool of
// eight threads whose workers sleep between the calls; a worker that is
// woken starts `start` after the announcement.
struct CallingProgram
{
    StartEstimates estimates;
    int64_t now = 1000 * ms;

    size_t call(int64_t start)
    {
        now += 700 * us;
        const WorkerStartsNs starts{static_cast<double>(estimates.watching()),
                                    static_cast<double>(estimates.sleeping())};
        const size_t threads = rangeThreads(240 * us, starts, 8, 0, estimates.probeDue(now));
        if (threads > 1)
        {
            const int64_t slept = estimates.noteAnnounced(now);
            for (size_t worker = 1; worker < threads; ++worker)
                estimates.noteSleepingStart(start, slept);
        }
        return threads;
    }
};

TEST(Estimates, SlowStartsKeepTheWorkersIdleOnlyUntilAProbeFindsThemFast)
{
    CallingProgram program;
    EXPECT_EQ(program.call(20 * us), 8u);
    // One range whose workers start late, after a short sleep.
    EXPECT_EQ(program.call(3 * ms), 8u);
    size_t probes = 0, alone = 0;
    for (size_t threads; (threads = program.call(20 * us)) != 8;)
    {
        ASSERT_LT(probes + alone, 100u) << "the estimate froze at " << program.estimates.sleeping() << " ns";
        ++(threads == 2 ? probes : alone);
    }
    // A probe at most every 5 ms, each halving the estimate.
    EXPECT_LE(probes, 6u);
    EXPECT_GT(alone, probes);
    for (int next = 0; next < 20; ++next)
        EXPECT_EQ(program.call(20 * us), 8u);
}

TEST(Estimates, SlowStartsAfterAPauseLeaveTheNextCallsTheirWorkers)
{
    CallingProgram program;
    EXPECT_EQ(program.call(20 * us), 8u);
    program.now += 300 * ms;
    // The workers slept through the pause: they start late once.
    EXPECT_EQ(program.call(5 * ms), 8u);
    for (int next = 0; next < 20; ++next)
        EXPECT_EQ(program.call(20 * us), 8u);
}

} // namespace
} // namespace VexelTest
