// One thread's time per index of the vectorized tasks, as the pool is told
// it: what the loop chosen for the operands does per element.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <vectorize/ArithmeticFunctors.h>
#include <vectorize/ComparisonFunctors.h>
#include <vectorize/InPlaceFunctors.h>
#include <vectorize/VectorizedDispatch.h>
#include <vectorize/VectorizedOperation.h>
#include <vectorize/VectorizedVoidOperation.h>
#include <vec/Vec3MatrixProducts.h>
#include <vec/VecOperationFunctors.h>
#include <veriv/Vec3.h>

#include "TestPools.h"

#include <string>
#include <vector>

using namespace Vexel;
using namespace Vexel::detail;

namespace VexelTest {
namespace {

constexpr size_t length = 64;

// A float operand of length elements: dense, masked (every second element
// of an array twice as long) or strided (every third).
enum class Form
{
    dense,
    masked,
    strided
};

struct Operand
{
    FixedArray<float> source;
    FixedArray<float> array;
};

Operand operand(Form form)
{
    const std::vector<float> items(form == Form::dense ? length : 3 * length, 1.5f);
    FixedArray<float> source = arrayOf(items);
    if (form == Form::masked)
    {
        std::vector<int> every(2 * length, 0);
        for (size_t i = 0; i < every.size(); i += 2)
            every[i] = 1;
        FixedArray<float> shorter(source.data(), static_cast<Py_ssize_t>(2 * length), 1, source.handle());
        return {source, FixedArray<float>(shorter, intArray(every))};
    }
    if (form == Form::strided)
        return {source, FixedArray<float>(source.data(), static_cast<Py_ssize_t>(length), 3, source.handle())};
    return {source, source};
}

template <class Op, class R>
double resultNs(Form a, Form b)
{
    Operand x = operand(a), y = operand(b);
    FixedArray<R> result(static_cast<Py_ssize_t>(length));
    VectorizedOperation2<Op, FixedArray<R>, const FixedArray<float>&, const FixedArray<float>&> task(
        result, x.array, y.array);
    return task.estimatedIndexNs(length);
}

using Add = op_add<float, float, float>;
using Less = op_lt<float, float, int>;

double addNs(Form a, Form b) { return resultNs<Add, float>(a, b); }

TEST(IndexWork, AMaskedOperandCostsMoreThanOneApartAndThatMoreThanADenseOne)
{
    const double dense = addNs(Form::dense, Form::dense);
    const double strided = addNs(Form::strided, Form::dense);
    const double masked = addNs(Form::masked, Form::dense);
    EXPECT_GT(dense, 0);
    EXPECT_GT(strided, dense);
    EXPECT_GT(masked, strided);
    // Each operand apart costs its own scattered access.
    EXPECT_GT(addNs(Form::strided, Form::strided), strided);
}

TEST(IndexWork, ANumberOperandCostsItsSizeOnce)
{
    Operand x = operand(Form::dense), y = operand(Form::dense);
    FixedArray<float> result(static_cast<Py_ssize_t>(length));
    const float two = 2.0f;
    VectorizedOperation2<op_mul<float, float, float>, FixedArray<float>, const FixedArray<float>&, const float&>
        byNumber(result, x.array, two);
    VectorizedOperation2<op_mul<float, float, float>, FixedArray<float>, const FixedArray<float>&,
                         const FixedArray<float>&>
        byArray(result, x.array, y.array);
    EXPECT_DOUBLE_EQ(byNumber.estimatedIndexNs(length), byArray.estimatedIndexNs(length));
}

// The arrays of a range past the caches come from memory; a number operand
// is read from the thread's own caches whatever the length.
TEST(IndexWork, ALongRangeCostsItsArrayBytesAtTheSpeedOfMemory)
{
    Operand x = operand(Form::dense), y = operand(Form::dense);
    FixedArray<float> result(static_cast<Py_ssize_t>(length));
    const float two = 2.0f;
    VectorizedOperation2<Add, FixedArray<float>, const FixedArray<float>&, const FixedArray<float>&> byArray(
        result, x.array, y.array);
    VectorizedOperation2<Add, FixedArray<float>, const FixedArray<float>&, const float&> byNumber(result, x.array,
                                                                                                 two);
    const size_t cached = 10000, longRange = 1000000;
    EXPECT_DOUBLE_EQ(byArray.estimatedIndexNs(cached), byArray.estimatedIndexNs(length));
    const double arraysGrow = byArray.estimatedIndexNs(longRange) - byArray.estimatedIndexNs(cached);
    const double withNumberGrows = byNumber.estimatedIndexNs(longRange) - byNumber.estimatedIndexNs(cached);
    EXPECT_GT(withNumberGrows, 0);
    // Three arrays against two: the number's share is the same at both lengths.
    EXPECT_DOUBLE_EQ(withNumberGrows * 3, arraysGrow * 2);
}

TEST(IndexWork, AResultOfAnotherTypeCountsItsConversionInTheElementLoops)
{
    for (Form form : {Form::strided, Form::masked})
        EXPECT_GT((resultNs<Less, int>(form, form)), addNs(form, form));
    // The unit-stride loop converts in vector instructions.
    EXPECT_DOUBLE_EQ((resultNs<Less, int>(Form::dense, Form::dense)), addNs(Form::dense, Form::dense));
}

TEST(IndexWork, AMaskedSelfReadsItsOperandsAtItsPositionsOneAtATime)
{
    Operand self = operand(Form::masked), dense = operand(Form::dense), other = operand(Form::dense);
    FixedArray<float> wholeLength = arrayOf(std::vector<float>(2 * length, 1.5f));
    VectorizedMaskedVoidOperation1<op_iadd<float, float>, FixedArray<float>&, const FixedArray<float>&> atPositions(
        self.array, wholeLength);
    VectorizedVoidOperation1<op_iadd<float, float>, FixedArray<float>&, const FixedArray<float>&> denseSelf(
        dense.array, other.array);
    EXPECT_GT(atPositions.estimatedIndexNs(length), denseSelf.estimatedIndexNs(length));
}

// An operation that names its own work, and the same without it.
struct Costly : op_iadd<float, float>
{
};
struct Plain : op_iadd<float, float>
{
};

} // namespace
} // namespace VexelTest

template <>
struct Vexel::ElementWork<VexelTest::Costly>
{
    static constexpr double unitStride = 1.0;
    static constexpr double oneAtATime = 5.0;
};

namespace VexelTest {
namespace {

TEST(IndexWork, AnOperationsOwnWorkIsAddedByItsLoop)
{
    const struct
    {
        Form form;
        double added;
    } cases[] = {{Form::dense, 1.0}, {Form::strided, 5.0}, {Form::masked, 5.0}};
    for (const auto& c : cases)
    {
        Operand self = operand(c.form), other = operand(Form::dense);
        VectorizedVoidOperation1<Costly, FixedArray<float>&, const FixedArray<float>&> costly(self.array,
                                                                                             other.array);
        VectorizedVoidOperation1<Plain, FixedArray<float>&, const FixedArray<float>&> plain(self.array, other.array);
        EXPECT_DOUBLE_EQ(costly.estimatedIndexNs(length) - plain.estimatedIndexNs(length), c.added)
            << "form " << static_cast<int>(c.form);
    }
}

// Vec3 arrays of length elements, dense or every second of a longer one.
template <class T>
FixedArray<Veriv::Vec3<T>> vec3s(Form form)
{
    const size_t stride = form == Form::dense ? 1 : 2;
    FixedArray<Veriv::Vec3<T>> source(static_cast<Py_ssize_t>(stride * length));
    return FixedArray<Veriv::Vec3<T>>(source.data(), static_cast<Py_ssize_t>(length), static_cast<Py_ssize_t>(stride),
                                      source.handle());
}

template <class T>
double normalizeNs(Form form)
{
    FixedArray<Veriv::Vec3<T>> a = vec3s<T>(form);
    VectorizedVoidOperation0<op_vecNormalize<Veriv::Vec3<T>>, FixedArray<Veriv::Vec3<T>>&> task(a);
    return task.estimatedIndexNs(length);
}

template <class T>
double matrixProductNs()
{
    FixedArray<Veriv::Vec3<T>> a = vec3s<T>(Form::dense);
    FixedArray<Veriv::Vec3<T>> result(static_cast<Py_ssize_t>(length));
    const Veriv::Matrix44<float> m;
    using Op = op_mul<Veriv::Vec3<T>, Veriv::Matrix44<float>, Veriv::Vec3<T>>;
    VectorizedOperation2<Op, FixedArray<Veriv::Vec3<T>>, const FixedArray<Veriv::Vec3<T>>&,
                         const Veriv::Matrix44<float>&>
        task(result, a, m);
    return task.estimatedIndexNs(length);
}

// The operations that name their work are found where the tasks are made:
// an integer vector costs more than a float one of the same bytes would.
TEST(IndexWork, TheIntegerNormalizationsAndMatrixProductsCountTheirWork)
{
    EXPECT_GT(normalizeNs<int>(Form::strided), normalizeNs<float>(Form::strided));
    EXPECT_DOUBLE_EQ(normalizeNs<int>(Form::dense), normalizeNs<float>(Form::dense));
    EXPECT_GT(matrixProductNs<int>(), matrixProductNs<float>());
}

// Takes the range on the calling thread and keeps what the task said of it.
struct RecordingPool : WorkerPool
{
    size_t workerCount() override { return 4; }
    bool isWorkerThread() override { return false; }
    void runTask(Task& task, size_t n) override
    {
        seenNs = task.indexNs;
        task.execute(0, n, 0);
    }
    double seenNs = -1;
};

TEST(IndexWork, ThePoolIsToldTheEstimateOfTheTask)
{
    RecordingPool pool;
    PoolScope scope(&pool);
    Operand x = operand(Form::masked), y = operand(Form::dense);
    FixedArray<float> result(static_cast<Py_ssize_t>(length));
    VectorizedOperation2<Add, FixedArray<float>, const FixedArray<float>&, const FixedArray<float>&> task(
        result, x.array, y.array);
    dispatchWithResult<Add>(task, length);
    EXPECT_DOUBLE_EQ(pool.seenNs, addNs(Form::masked, Form::dense));
    EXPECT_EQ(values(result), std::vector<float>(length, 3.0f));
}

} // namespace
} // namespace VexelTest
