#pragma once

#include <QFont>

#include <thread>

/// The windows name their fonts by the families the roster documents carry
/// (Tahoma, Times New Roman, Arial, MS Sans Serif). Where those faces are not
/// installed, metric-compatible ones stand in for them on screen; the family
/// names stay as they are.
void installPlatformFonts();

/// A font of \a family with a character height of \a pixelSize pixels.
QFont platformFont(const char* family, int pixelSize);

/// Reads the system's font configuration on a thread of its own, from its
/// construction until wait(): started before the application connects to the
/// display, the two overlap. (The configuration's files are parsed once per
/// process; whoever comes first does it.)
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    /// Returns once the configuration is read.
    void wait();

private:
    std::thread m_thread;
};
