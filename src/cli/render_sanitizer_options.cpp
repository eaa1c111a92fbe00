// Sanitizer builds only: roz-render's own defaults for AddressSanitizer.
// Qt is built without frame pointers, so the fast unwinder stops at the first
// Qt frame and a leak inside Qt is reported with no caller. Unwinding from the
// debug information gives whole stacks, so that scripts/lsan.supp can name the
// one known Qt leak by its Qt function instead of the whole Qt library. Options
// given in ASAN_OPTIONS still take precedence.

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
