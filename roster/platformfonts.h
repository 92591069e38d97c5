#pragma once

#include <QFont>

#include <condition_variable>
#include <mutex>
#include <thread>

/// The windows name their fonts by the families the roster documents carry
/// (Tahoma, Times New Roman, Arial, MS Sans Serif). Where those faces are not
/// installed, metric-compatible ones stand in for them on screen; the family
/// names stay as they are. Installed once, on the program's thread, before any
/// thread looks a font up.
void installPlatformFonts();

/// A font of \a family with a character height of \a pixelSize pixels.
QFont platformFont(const char* family, int pixelSize);

/// Prepares the system's fonts on a thread of its own while the program starts.
/// From its construction it reads the font configuration, which overlaps the
/// application's connection to the display. applicationCreated() says that the
/// QApplication exists: it waits for the configuration and installs the stand-in
/// faces (installPlatformFonts) on the calling thread, and the preparing thread
/// then fills Qt's font database and looks up the faces of the window font
/// \a family at \a pixelSize and their fallbacks, which the first frame is drawn
/// with. Qt's font database serves both threads, so the program's thread goes on
/// meanwhile: what it needs before the preparing thread has it, it waits for.
class FontPreparation {
public:
    FontPreparation(const char* family, int pixelSize);
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    void applicationCreated();
    /// Returns once the fonts are prepared (or, without applicationCreated(),
    /// the configuration is read).
    void wait();

private:
    void prepare(const char* family, int pixelSize, int busyCpu);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_configurationRead = false;
    bool m_applicationCreated = false;
    bool m_waiting = false;
    std::thread m_thread;
};
