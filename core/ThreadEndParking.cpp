#include "ThreadEndParking.h"

#include "PythonInternals.h"

#include <pthread.h>
#include <unistd.h>

#include <memory>

// The C library's first interface for cancellation handlers, still exported.
// The unwinding that ends a thread runs such a handler, before the cleanups
// of the frame it has reached, once that frame lies above the handler's
// buffer, in an order that puts the thread's stack above every other address.
// A buffer off the stack lies below even the first frame: the handler runs
// before anything of the thread has unwound.
extern "C" void _pthread_cleanup_push(_pthread_cleanup_buffer* buffer, void (*routine)(void*), void* arg);
extern "C" void _pthread_cleanup_pop(_pthread_cleanup_buffer* buffer, int execute);

namespace Vexel {

namespace {

// Another cause of the thread's end (a cancellation) unwinds as before.
void parkIfFinalizing(void*)
{
    if (interpreterIsFinalizing())
        parkUntilProcessExit();
}

// The calling thread's handler, from its first call of the module to its end.
class ThreadEndHandler
{
  public:
    ThreadEndHandler() : m_buffer(std::make_unique<_pthread_cleanup_buffer>())
    {
        _pthread_cleanup_push(m_buffer.get(), &parkIfFinalizing, nullptr);
    }

    ~ThreadEndHandler() { _pthread_cleanup_pop(m_buffer.get(), 0); }

    ThreadEndHandler(const ThreadEndHandler&) = delete;
    ThreadEndHandler& operator=(const ThreadEndHandler&) = delete;

  private:
    // On the heap: out of the thread's stack.
    std::unique_ptr<_pthread_cleanup_buffer> m_buffer;
};

} // namespace

void parkThisThreadIfFinalizationEndsIt()
{
    static thread_local const ThreadEndHandler handler;
    (void)handler;
}

void parkUntilProcessExit()
{
    for (;;)
        pause();
}

} // namespace Vexel
