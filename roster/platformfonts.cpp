#include "roster/platformfonts.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace {

/// Whether a face of \a family is installed; asked of fontconfig, so that Qt's
/// font database need not be filled for it.
bool isFamilyInstalled(const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, properties);
    const bool installed = faces && faces->nfont > 0;
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return installed;
}

/// Moves the calling thread off \a busyCpu, where the process may run elsewhere,
/// and returns the CPUs it was allowed before. The kernel may keep a new thread on
/// its creator's CPU for many milliseconds (virtual machines that pack threads onto
/// few CPUs do), and the font work would then only take turns with the start that
/// it should overlap.
cpu_set_t leaveCpu(int busyCpu)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0)
        return allowed;
    cpu_set_t others = allowed;
    if (busyCpu >= 0)
        CPU_CLR(busyCpu, &others);
    if (CPU_COUNT(&others) > 0)
        pthread_setaffinity_np(pthread_self(), sizeof others, &others);
    return allowed;
}

} // namespace

void installPlatformFonts()
{
    static const bool installed = [] {
        const struct {
            const char* family;
            const char* standIn;
        } substitutes[] = {
            {"Tahoma", "Liberation Sans"},
            {"MS Sans Serif", "Liberation Sans"},
            {"Arial", "Liberation Sans"},
            {"Times New Roman", "Liberation Serif"},
        };
        for (const auto& substitute : substitutes) {
            if (!isFamilyInstalled(substitute.family))
                QFont::insertSubstitution(QLatin1String(substitute.family),
                                          QLatin1String(substitute.standIn));
        }
        return true;
    }();
    Q_UNUSED(installed);
}

QFont platformFont(const char* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    return font;
}

FontPreparation::FontPreparation(const char* family, int pixelSize)
    : m_thread([this, family, pixelSize, busyCpu = sched_getcpu()] {
          prepare(family, pixelSize, busyCpu);
      })
{
}

FontPreparation::~FontPreparation()
{
    wait();
}

void FontPreparation::prepare(const char* family, int pixelSize, int busyCpu)
{
    const cpu_set_t allowed = leaveCpu(busyCpu);
    // The configuration's files are parsed once per process: by whoever asks first.
    FcInit();
    if (CPU_COUNT(&allowed) > 0)
        pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
    std::unique_lock lock(m_mutex);
    m_configurationRead = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_applicationCreated || m_waiting; });
    if (!m_applicationCreated)
        return;
    lock.unlock();
    // Fills the font database and looks the window font up: Qt keeps the fallback
    // faces it finds for every thread (each thread loads its own copy of the face itself).
    QFontMetrics(platformFont(family, pixelSize)).height();
}

void FontPreparation::applicationCreated()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_configurationRead; });
    }
    // Before any thread looks a font up: Qt's table of substitutes has no lock of its own.
    installPlatformFonts();
    {
        std::lock_guard lock(m_mutex);
        m_applicationCreated = true;
    }
    m_changed.notify_all();
}

void FontPreparation::wait()
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}
