#pragma once

// Allocation failure on demand, for the tests that follow an exception to the
// boundary where the program catches it. Linked into a test program, this
// replaces the global operator new and delete (by malloc and free, so the
// sanitizers still see every block); it fails only when asked, and only on
// the thread that asked.

namespace failing_new {

// The next operator new on this thread throws std::bad_alloc (a nothrow new
// returns null); the ones after it allocate again.
void fail_next();

// True while that failure has not happened yet.
bool pending();

}  // namespace failing_new
