#pragma once

// What the toolkit and Xlib call back (actions, timers, event handlers,
// converters, selection and class procedures) is C code's caller: an
// exception thrown through the toolkit's C frames ends the program in
// std::terminate. So each of those procedures catches at its boundary: what
// failed becomes one line on standard error, and the call is left undone (an
// ignored action, a skipped frame).

#include <exception>
#include <new>
#include <type_traits>

// Writes "<what>: <why>; skipped" on standard error.
void report_failure(const char *what, const char *why) noexcept;

// Runs f(); an exception it throws ends here and is reported under `what`.
// True when f returned normally.
template <typename F>
bool run_guarded(const char *what, F &&f) noexcept
{
    try {
        f();
        return true;
    } catch (const std::bad_alloc &) {
        report_failure(what, "out of memory");
    } catch (const std::exception &e) {
        report_failure(what, e.what());
    } catch (...) {
        report_failure(what, "an unknown exception");
    }
    return false;
}

template <auto Proc, const char *What, auto Failed>
struct Guarded;

template <typename R, typename... Args, R (*Proc)(Args...), const char *What, auto Failed>
struct Guarded<Proc, What, Failed> {
    static R call(Args... args) noexcept
    {
        if constexpr (std::is_void_v<R>) {
            run_guarded(What, [&] { Proc(args...); });
        } else {
            R result = failed();
            run_guarded(What, [&] { result = Proc(args...); });
            return result;
        }
    }

private:
    static R failed()
    {
        if constexpr (std::is_null_pointer_v<decltype(Failed)>)
            return R{};
        else
            return Failed;
    }
};

// Proc as a procedure to register with the toolkit or Xlib: the same C
// signature, and no exception gets out. A failed call is reported under What
// and returns Failed, or by default a zero value (False, 0, null).
template <auto Proc, const char *What, auto Failed = nullptr>
inline constexpr auto guarded = &Guarded<Proc, What, Failed>::call;
