#pragma once

// The application object that fonts and the clipboard need, made once per
// fuzzer process on the offscreen platform.

#include <QGuiApplication>

inline void startFuzzApplication(const char* program)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    static QGuiApplication application(argc, argv);
}
