/*
 * Reads and writes the one section of the settings file through SimpleIni. A shared loader sorts
 * the file into missing, loaded, unreadable or too large. restore() takes whatever loaded and maps
 * the window state and the preference onto defaults. save() merges fresh values into what loaded,
 * and it refuses an unreadable file. It moves a too large file aside before writing, then replaces
 * the file in one step.
 */
#include "roster/core/settingsfile.h"

#include "common/core/failure.h"
#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Keys and values are bytes as they stand; no wide-character interface is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdio>
#include <string>

namespace {

enum class Load { Missing, Loaded, Unreadable, TooLarge };

// Missing leaves ini empty, so callers see only defaults; the settings made first hold for every
// later SetValue and Save.
Load load(const QString& path, CSimpleIniA& ini)
{
    ini.SetSpaces(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    QFile file(path);
    if (!file.exists())
        return Load::Missing;
    if (!openRegularFile(file))
        return Load::Unreadable;
    // The size is checked again after the read, since the file can grow between the two; reading
    // one byte past the limit is what shows it.
    if (file.size() > SettingsFile::kMaxFileSize)
        return Load::TooLarge;
    const QByteArray bytes = file.read(SettingsFile::kMaxFileSize + 1);
    if (bytes.size() > SettingsFile::kMaxFileSize)
        return Load::TooLarge;
    if (ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size())) < 0)
        return Load::Unreadable;
    return Load::Loaded;
}

QByteArray four(QPoint a, QPoint b)
{
    // Gives "x1,y1,x2,y2" in Latin-1, the form of the MinMaxPos and NormPos values.
    return QStringLiteral("%1,%2,%3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).toLatin1();
}

} // namespace

SettingsFile::SettingsFile()
    : SettingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QLatin1Char('/') + QLatin1String(kFileName))
{
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

std::optional<SettingsFile::Restored> SettingsFile::restore() const
{
    CSimpleIniA ini;
    // The load result is ignored: a missing, unreadable or too large file leaves the section
    // without keys, and every lookup below falls back to its default.
    load(m_path, ini);
    if (ini.GetLongValue(kSection, "FormVersion", 0) < 0)
        return std::nullopt;

    Restored restored;
    // A missing ShowCmd reads as 0 and so gives the normal state, 1.
    switch (ini.GetLongValue(kSection, "ShowCmd", 0)) {
    case 2:
    case 6:
    case 7:
        restored.showState = 2;
        break;
    case 3:
        restored.showState = 3;
        break;
    default:
        restored.showState = 1;
        break;
    }
    if (const char* value = ini.GetValue(kSection, kPreferenceKey, nullptr)) {
        const QString text = QString::fromLatin1(value).trimmed();
        // Only "True" or "False", in any case and with surrounding blanks, set the preference; any
        // other value leaves it nullopt.
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            restored.showWelcome = true;
        else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            restored.showWelcome = false;
    }
    return restored;
}

void SettingsFile::save(const Saved& values) const
{
    //: %1 is a file's name
    const Failure unableToWrite(QCoreApplication::translate("SettingsFile", "Unable to write to %1")
                                    .arg(QLatin1String(kFileName)));

    CSimpleIniA ini;
    // A file we cannot open is not replaced: what it holds would be lost. One
    // too large to read is moved aside whole, foreign sections and all, and a
    // sound file takes its place.
    const Load loaded = load(m_path, ini);
    if (loaded == Load::Unreadable)
        throw unableToWrite;
    // Reset drops everything read, so the new file holds only this section's keys; the old content
    // survives under backupPath().
    if (loaded == Load::TooLarge)
        ini.Reset();

    // A 1920 by 1080 screen gives "(1920x1080)", so each screen size keeps its own placement keys
    // beside the plain ones.
    const QByteArray suffix = QStringLiteral("(%1x%2)")
                                  .arg(values.screenSize.width())
                                  .arg(values.screenSize.height())
                                  .toLatin1();
    const QByteArray minMax = four(values.minPosition, values.maxPosition);
    const QRect& r = values.normalRect;
    // Right and bottom are x + width and y + height: QRect(10, 20, 300, 200) is written
    // "10,20,310,220".
    const QByteArray normal = four(r.topLeft(), QPoint(r.x() + r.width(), r.y() + r.height()));

    const auto set = [&](const QByteArray& key, const QByteArray& value) {
        ini.SetValue(kSection, key.constData(), value.constData());
    };
    set("FormVersion", "0");
    set("Flags", QByteArray::number(values.flags));
    set("ShowCmd", QByteArray::number(values.showCmd));
    set("PixelsPerInch", QByteArray::number(values.pixelsPerInch));
    set("MinMaxPos" + suffix, minMax);
    set("MinMaxPos", minMax);
    set("NormPos" + suffix, normal);
    set("NormPos", normal);
    set("Visible", values.visible ? "1" : "0");
    set(kPreferenceKey, values.showWelcome ? "True" : "False");

    std::string text;
    if (ini.Save(text) < 0)
        throw unableToWrite;
    // The move aside comes only after the text is built, so a failed Save leaves the large file
    // where it was.
    if (loaded == Load::TooLarge && std::rename(QFile::encodeName(m_path).constData(),
                                                QFile::encodeName(backupPath()).constData()) != 0)
        throw unableToWrite;
    // Creates the configuration folder on first use, because saveFile is given a path inside it.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    try {
        saveFile(
            m_path,
            [&](QIODevice& device) {
                return device.write(text.data(), qint64(text.size())) == qint64(text.size());
            },
            unableToWrite.message());
    } catch (const Failure&) {
        throw unableToWrite; // the file's own message, whatever the system's reason
    }
}

QString SettingsFile::backupPath() const
{
    return m_path + QStringLiteral(".bak");
}
