// Array storage: small blocks from array new, large ones on huge-page
// blocks that are kept for reuse; either way every element is constructed
// and destroyed exactly once, and impossible lengths fail as bad_alloc.
// Storage to write leaves elements of a trivially copyable type
// unconstructed and constructs the others as above.

#include <core/ArrayStorage.h>
#include <core/FixedArray.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <thread>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Vexel::allocateArrayStorage;
using Vexel::allocateStorageToWrite;
using Vexel::hugeBlockBytes;
using Vexel::hugePageBytes;

struct Counted
{
    static inline long alive = 0;
    static inline long made = 0;
    double value = 1.5;
    Counted() { ++alive, ++made; }
    ~Counted() { --alive; }
};

class ArrayStorageSizes : public ::testing::TestWithParam<size_t>
{
};

TEST_P(ArrayStorageSizes, ConstructsAndDestroysEveryElementOnce)
{
    const size_t length = GetParam();
    Counted::alive = Counted::made = 0;
    {
        boost::shared_array<Counted> storage = allocateArrayStorage<Counted>(length);
        EXPECT_EQ(Counted::made, static_cast<long>(length));
        EXPECT_EQ(storage[0].value, 1.5);
        EXPECT_EQ(storage[length - 1].value, 1.5);
    }
    EXPECT_EQ(Counted::alive, 0);
}

// Around the size from which blocks go on huge pages.
INSTANTIATE_TEST_SUITE_P(AroundTheHugeBlockSize, ArrayStorageSizes,
                         ::testing::Values(size_t(1), hugeBlockBytes / sizeof(Counted) - 1,
                                           hugeBlockBytes / sizeof(Counted),
                                           hugeBlockBytes / sizeof(Counted) + 1,
                                           3 * hugePageBytes / sizeof(Counted) + 7));

// Trivially copyable and destructible, with a constructor that counts.
struct Marked
{
    static inline long made = 0;
    int value;
    Marked() : value(5) { ++made; }
};
static_assert(std::is_trivially_copyable_v<Marked> && std::is_trivially_destructible_v<Marked>);

TEST_P(ArrayStorageSizes, StorageToWriteConstructsOnlyWhatNeedsIt)
{
    const size_t length = GetParam();
    Marked::made = 0;
    {
        boost::shared_array<Marked> storage = allocateStorageToWrite<Marked>(length);
        EXPECT_EQ(Marked::made, 0);
        storage[length - 1].value = 9; // the last element is writable
    }
    Counted::alive = Counted::made = 0;
    {
        boost::shared_array<Counted> storage = allocateStorageToWrite<Counted>(length);
        EXPECT_EQ(Counted::made, static_cast<long>(length));
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ArrayStorage, LargeBlocksAreHugePageAligned)
{
    for (size_t bytes : {hugeBlockBytes, hugeBlockBytes + 1, 5 * hugePageBytes + 12})
    {
        boost::shared_array<float> storage = allocateArrayStorage<float>(bytes / sizeof(float) + 1);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(storage.get()) % hugePageBytes, 0u) << bytes;
        storage[bytes / sizeof(float)] = 2.0f; // the last element is writable
    }
}

TEST(ArrayStorage, AReleasedLargeBlockServesTheNextRequestOfItsSize)
{
    // A size no other test asks for, so the kept block is this test's.
    const size_t length = 11 * hugePageBytes / sizeof(float);
    float* first = nullptr;
    {
        boost::shared_array<float> storage = allocateArrayStorage<float>(length);
        first = storage.get();
        storage[0] = 7.0f;
    }
    boost::shared_array<float> again = allocateArrayStorage<float>(length);
    EXPECT_EQ(again.get(), first);
    boost::shared_array<float> other = allocateArrayStorage<float>(length);
    EXPECT_NE(other.get(), first);
}

TEST(ArrayStorage, ImpossibleLengthsFailAsBadAlloc)
{
    for (size_t length : {SIZE_MAX, SIZE_MAX / 2, SIZE_MAX / sizeof(double) + 1, size_t(PTRDIFF_MAX) / 8 + 1})
        EXPECT_THROW(allocateArrayStorage<double>(length), std::bad_alloc) << length;
    EXPECT_THROW(allocateStorageToWrite<double>(SIZE_MAX / 2), std::bad_alloc);
}

TEST(ArrayStorage, ArraysOnHugeBlocksHoldTheirValues)
{
    const Py_ssize_t length = static_cast<Py_ssize_t>(hugeBlockBytes / sizeof(int)) + 5;
    Vexel::FixedArray<int> filled(3, length);
    EXPECT_EQ(filled[0], 3);
    EXPECT_EQ(filled[static_cast<size_t>(length) - 1], 3);
    Vexel::FixedArray<int> zeros(length);
    EXPECT_EQ(zeros[static_cast<size_t>(length) / 2], 0);
}

TEST(ArrayStorage, AChildMadeWhileAnotherThreadReleasesBlocksCanAllocate)
{
    const size_t length = 2 * hugeBlockBytes / sizeof(float);
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop.load())
            allocateArrayStorage<float>(length);
    });
    for (int round = 0; round < 20; ++round)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            boost::shared_array<float> storage = allocateArrayStorage<float>(length);
            storage[length - 1] = 1.0f;
            _exit(storage[length - 1] == 1.0f ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    stop.store(true);
    churn.join();
}

} // namespace
