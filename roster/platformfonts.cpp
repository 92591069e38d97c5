#include "roster/platformfonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <fontconfig/fontconfig.h>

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
        const QStringList families = QFontDatabase::families();
        for (const auto& substitute : substitutes) {
            const QString family = QLatin1String(substitute.family);
            if (!families.contains(family, Qt::CaseInsensitive))
                QFont::insertSubstitution(family, QLatin1String(substitute.standIn));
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
    : m_thread([this, family, pixelSize] { prepare(family, pixelSize); })
{
}

FontPreparation::~FontPreparation()
{
    wait();
}

void FontPreparation::prepare(const char* family, int pixelSize)
{
    // The configuration's files are parsed once per process: by whoever asks first.
    FcInit();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_applicationCreated || m_waiting; });
    if (!m_applicationCreated)
        return;
    lock.unlock();
    installPlatformFonts();
    // Looks the window font up: Qt keeps the fallback faces it finds for every
    // thread (each thread loads its own copy of the face itself).
    QFontMetrics(platformFont(family, pixelSize)).height();
}

void FontPreparation::applicationCreated()
{
    {
        std::lock_guard lock(m_mutex);
        m_applicationCreated = true;
    }
    m_changed.notify_one();
}

void FontPreparation::wait()
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}
