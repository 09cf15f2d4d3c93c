// What the leak checker needs to tell the leaks of the graphics driver and of fontconfig from ours, and to read the
// driver's threads safely. It is compiled in, so that it holds however a program is started.

#ifdef __SANITIZE_ADDRESS__

/// Once a driver is unloaded, whatever its statics hold looks leaked, and no suppression can name it.
extern "C" int dlclose(void*) noexcept { return 0; }

/// The leak checker also reads the blocks of thread-local storage that libraries opened at run time hand out, as the
/// sanitizer recorded them; with the graphics driver and its compiler loaded, one record can hold a bogus range, and
/// reading it crashes the checker as the program ends. Without those records the checker only has fewer places to
/// find pointers in, so it may report more, never less.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libfontconfig.so\n";
}

#endif
