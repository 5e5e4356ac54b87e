// Memory that system libraries keep for the life of the process (font
// configuration, the X and D-Bus client libraries, GLib's type system, Qt's
// X platform plugin and its accessibility bus) is no leak of ours; leaks in our own code are still reported. The leak checker of
// sanitizer builds reads this hook; other builds never call it. It is
// compiled into each executable with windows (a library would not pull it in).

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libdbus-1.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libxkbcommon.so\n"
         "leak:libEGL\n"
         "leak:libGLX\n"
         "leak:swrast_dri.so\n"
         "leak:libQt6XcbQpa.so\n"
         "leak:libQt6DBus.so\n";
}
