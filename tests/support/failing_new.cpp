/*
 * Replaces the global new and delete so that a test can make the next allocation on the current
 * thread fail. fail_next arms a per-thread flag. The next plain or array new consumes it and
 * throws bad_alloc, while the nothrow forms return null instead.
 */
#include "tests/support/failing_new.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool failNext = false;

void *allocate(std::size_t n)
{
    if (failNext) {
        failNext = false;
        throw std::bad_alloc();
    }
    // A zero-byte request still takes one byte, so new returns a non-null pointer.
    void *p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void *allocate_or_null(std::size_t n) noexcept
{
    try {
        return allocate(n);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

}  // namespace

namespace failing_new {

void fail_next()
{
    failNext = true;
}

// Stays true until an allocation on this thread has used up the armed failure.
bool pending()
{
    return failNext;
}

}  // namespace failing_new

// Every form that pairs with free; the aligned forms stay the library's own,
// which pair with each other.
void *operator new(std::size_t n)
{
    return allocate(n);
}
void *operator new[](std::size_t n)
{
    return allocate(n);
}
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
    return allocate_or_null(n);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
    return allocate_or_null(n);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
