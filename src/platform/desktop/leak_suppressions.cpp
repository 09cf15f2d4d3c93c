// What the leak checker needs to tell the leaks of the graphics driver and of fontconfig from ours. It is compiled in,
// so that it holds however a program is started.

#ifdef __SANITIZE_ADDRESS__

/// Once a driver is unloaded, whatever its statics hold looks leaked, and no suppression can name it.
extern "C" int dlclose(void*) noexcept { return 0; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libfontconfig.so\n";
}

#endif
